#include "game/ui/hud/ActionButton.h"

#include "engine/scene/Application.h"
#include "game/store/interaction/InteractionSystem.h"

namespace game {

void ActionButton::OnCreated() {
    Bind(actionName, "actionName");
    button = Object().Get<Button>();
    button->Clicked += {this, &ActionButton::PerformAction};
}

void ActionButton::Init(std::shared_ptr<ActionData> action) {
    currentAction = std::move(action);
    actionName->SetTextKey(currentAction->ActionName());
    // A very wide screen has less height to spare.
    button->SetHeight(115 - 25 * base::Clamp01((engine::Application::ScreenAspect() - 2) / 0.79999995f));
}

void ActionButton::PerformAction() {
    InteractionSystem::Instance()->PerformAction(currentAction->ActionType());
}

} // namespace game
