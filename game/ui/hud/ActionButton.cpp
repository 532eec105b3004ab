#include "game/ui/hud/ActionButton.h"

#include "engine/scene/Application.h"
#include "game/store/interaction/InteractionSystem.h"

namespace game {

void ActionButton::OnCreated() {
    Bind(actionName, "actionName");
    button = Object().Get<Button>();
    button->PointerDown += {this, [this](const engine::PointerEvent&) { pressedAction = currentAction; }};
    button->Clicked += {this, &ActionButton::PerformAction};
}

void ActionButton::Init(std::shared_ptr<ActionData> action) {
    currentAction = std::move(action);
    actionName->SetTextKey(currentAction->ActionName());
    // A very wide screen has less height to spare.
    button->SetHeight(115 - 25 * base::Clamp01((engine::Application::ScreenAspect() - 2) / 0.79999995f));
}

void ActionButton::PerformAction() {
    // The list may have shifted under the finger, and a press on "Place" must not pack or throw.
    if (const auto pressed = std::exchange(pressedAction, nullptr); pressed && pressed != currentAction)
        return;
    InteractionSystem::Instance()->PerformAction(currentAction->ActionType());
}

} // namespace game
