/*
 * Supplies movement and look input from the action map, the mouse and an on-screen drag area. The
 * alternative mode swaps the map's rotation for drags, which arrive as events and are blended into
 * a stored value until it is read. Movement and mouse look read zero while a window covers the
 * middle of the screen.
 */
#include "game/store/player/PlayerInputSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/ui/View.h"
#include "game/store/player/TouchControls.h"

namespace game {
namespace {
base::ProcessState<Event<bool>> controllerTypeChanged;

/// A window covers the on-screen controls, so it has to stop the keys and the mouse as well.
Vec2 UnlessCovered(Vec2 input) {
    // Idle input skips the widget search.
    if (input == Vec2())
        return input;
    const Vec2 middle = Vec2(engine::Application::ScreenWidth(), engine::Application::ScreenHeight()) / 2;
    const auto isWindow = [](const Ref<engine::Widget>& widget) { return bool(widget.As<engine::View>()); };
    return std::ranges::any_of(engine::Widget::AllAt(middle), isWindow) ? Vec2() : input;
}
}

void PlayerInputSystem::Describe(TypeBuilder<PlayerInputSystem>& type) {
    type.Field("baseRotationAngle", &PlayerInputSystem::baseRotationAngle);
    type.Field("dragRotationFactor", &PlayerInputSystem::dragRotationFactor);
}

Event<bool>& PlayerInputSystem::e_OnControllerTypeChanged() {
    return *controllerTypeChanged;
}

void PlayerInputSystem::OnCreated() {
    Singleton::OnCreated();
    // Inputs cannot be copied or assigned, so it is built in place. This has to precede
    // HandleInputs, which dereferences it.
    engine::Resources::Reading("Inputs.json", [this] { inputs.emplace(*engine::Resources::LoadJson("Inputs")); });
    HandleInputs(true);
}

void PlayerInputSystem::OnStarted() {
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag() +=
        {this, &PlayerInputSystem::OnPlayerRotationControllerDrag};
}

void PlayerInputSystem::HandleInputs(bool enabled) {
    if (enabled)
        inputs->Enable();
    else
        inputs->Disable();
}

void PlayerInputSystem::ChangeControllerType(bool useAlternative) {
    alternative = useAlternative;
    e_OnControllerTypeChanged()(alternative);
}

Vec2 PlayerInputSystem::GetPlayerMovementInput() {
    return UnlessCovered(inputs->Player().Move().Value());
}

Vec2 PlayerInputSystem::GetPlayerRotationInput() {
    // Reading a drag uses it up, so in alternative mode a second read before the next drag gets
    // zero.
    return alternative ? std::exchange(customPlayerRotation, {}) : inputs->Player().Rotate().Value();
}

Vec2 PlayerInputSystem::GetMouseLookDegrees() const {
    // A drag equal to the screen height gives exactly the sensitivity, and half of it gives half,
    // whatever the resolution.
    return UnlessCovered(engine::Input::LookDrag()) * RotationInputSensitivity() /
           static_cast<float>(engine::Application::ScreenHeight());
}

void PlayerInputSystem::OnPlayerRotationControllerDrag(Vec2 delta) {
    // Moves halfway to the new value to smooth jumps: from zero, two scaled drags of 8 give 4,
    // then 6.
    customPlayerRotation = base::Lerp(customPlayerRotation, delta * innerRotationFactor * dragRotationFactor, 0.5f);
}

} // namespace game
