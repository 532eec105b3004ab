/*
 * Turns pointer events on the touch areas into stick movement, steps of looking round and a held
 * flag for buttons, and shows the controls of the layout in use. The stick area passes its drags
 * on to an engine stick and keeps only whether a drag is under way. The look area keeps no state:
 * it scales each step and raises it through one static event, so a listener needs no reference to
 * the widget.
 */
#include "game/store/player/TouchControls.h"

#include "engine/scene/Application.h"
#include "game/store/player/PlayerInputSystem.h"

namespace game {
namespace {

using engine::PointerEvent;
using engine::Widget;

constexpr float DraggedOpacity = 0.4f;
/// Pixels assumed when the screen reports no height, as it may before the window is shown.
constexpr float FallbackScreenHeight = 480;
base::ProcessState<Event<Vec2>> rotationDragged;

} // namespace

void JoystickControllerUI::Describe(TypeBuilder<JoystickControllerUI>& type) {
    type.Field("mainJoystickObject", &JoystickControllerUI::mainJoystickObject);
}

void JoystickControllerUI::OnCreated() {
    Widget& area = *Object().Get<Widget>();
    area.Dragged += {this, &JoystickControllerUI::OnDrag};
    // A mouse takes the stick only where it is drawn, and elsewhere on its side looks round as in other games played
    // with one, while the keys walk.
    area.SetMouseHandle(mainJoystickObject);
    area.PointerUp += {this, [this](const PointerEvent&) { Release(); }};
}

void JoystickControllerUI::HandleInput(bool enabled) {
    isInputEnabled = enabled;
    // Locking the controls in the middle of a drag must also let go of the stick, since further
    // drag events are ignored from here on.
    if (!enabled)
        Release();
}

void JoystickControllerUI::OnDrag(const PointerEvent& event) {
    if (!isInputEnabled)
        return;
    // The exchange returns the old flag, so the stick is moved and faded only on the first step of
    // a drag. That step still reaches the stick below, so its movement counts.
    if (!std::exchange(isDragging, true)) {
        mainJoystickObject->CenterOn(event.pressPosition);
        mainJoystickObject->SetOpacity(DraggedOpacity);
    }
    mainJoystickObject->Drag(event);
}

// Also runs with no drag before it, as after a mere tap or on a lock; flag, position and opacity
// go to fixed resting values, so repeating it does no more.
void JoystickControllerUI::Release() {
    isDragging = false;
    mainJoystickObject->Release();
    mainJoystickObject->Object().SetLocalPosition({});
    mainJoystickObject->SetOpacity(1);
}

void ControllerRotationAreaUI::Describe(TypeBuilder<ControllerRotationAreaUI>& type) {
    type.Field("scaleFactor", &ControllerRotationAreaUI::scaleFactor);
}

Event<Vec2>& ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag() {
    return *rotationDragged;
}

void ControllerRotationAreaUI::OnCreated() {
    Widget& area = *Object().Get<Widget>();
    area.SetTurnsView(true);
    area.Dragged += {this, &ControllerRotationAreaUI::OnDrag};
}

void ControllerRotationAreaUI::OnDrag(const PointerEvent& event) {
    // Both axes are divided by the height, so equal distances across and up give equal values.
    // With a factor of 300, 108 pixels on a screen 1080 high give 30.
    const int height = engine::Application::ScreenHeight();
    (*rotationDragged)(event.delta * scaleFactor / (height > 0 ? static_cast<float>(height) : FallbackScreenHeight));
}

void PlayerControllersUI::Describe(TypeBuilder<PlayerControllersUI>& type) {
    type.Field("standardControllersGroup", &PlayerControllersUI::standardControllersGroup);
    type.Field("alternativeControllersGroup", &PlayerControllersUI::alternativeControllersGroup);
}

void PlayerControllersUI::OnCreated() {
    PlayerInputSystem::e_OnControllerTypeChanged() += {this, &PlayerControllersUI::OnControllerTypeChanged};
}

void PlayerControllersUI::OnControllerTypeChanged(bool alternative) {
    standardControllersGroup->SetActive(!alternative);
    alternativeControllersGroup->SetActive(alternative);
}

void PlayerControllersUI::OnPlayerObjectStateChanged(bool enabled) {
    const bool alternative = PlayerInputSystem::Instance()->IsAlternativeRotationControllerEnabled();
    standardControllersGroup->SetActive(enabled && !alternative);
    alternativeControllersGroup->SetActive(enabled && alternative);
}

void TouchButtonUI::OnCreated() {
    Widget& button = *Object().Get<Widget>();
    button.PointerDown += {this, [this](const PointerEvent&) { touched = true; }};
    button.PointerUp += {this, [this](const PointerEvent&) { touched = false; }};
}

} // namespace game
