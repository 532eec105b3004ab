#include "game/store/player/PlayerInputSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "game/store/player/TouchControls.h"

namespace game {
namespace {
base::ProcessState<Event<bool>> controllerTypeChanged;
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
    engine::Resources::Reading("Inputs.json",
                               [this] { inputs.emplace(*engine::Resources::LoadJson("Inputs"), "Player"); });
    HandleInputs(true);
}

void PlayerInputSystem::OnStarted() {
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag() +=
        {this, &PlayerInputSystem::OnPlayerRotationControllerDrag};
}

void PlayerInputSystem::ChangeControllerType(bool useAlternative) {
    alternative = useAlternative;
    e_OnControllerTypeChanged()(alternative);
}

Vec2 PlayerInputSystem::GetPlayerMovementInput() {
    return inputs->Action("Move").Value();
}

Vec2 PlayerInputSystem::GetPlayerRotationInput() {
    return alternative ? std::exchange(customPlayerRotation, {}) : inputs->Action("Rotate").Value();
}

Vec2 PlayerInputSystem::GetMouseLookDegrees() const {
    return engine::Input::LookDrag() * RotationInputSensitivity() /
           static_cast<float>(engine::Application::ScreenHeight());
}

void PlayerInputSystem::OnPlayerRotationControllerDrag(Vec2 delta) {
    customPlayerRotation = base::Lerp(customPlayerRotation, delta * innerRotationFactor * dragRotationFactor, 0.5f);
}

} // namespace game
