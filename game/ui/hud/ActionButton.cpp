#include "game/ui/hud/ActionButton.h"

#include "engine/scene/Application.h"
#include "game/core/InteractionSystem.h"

namespace game {

void ActionButton::OnCreated() {
    Bind(actionName, "actionName");
    button = Object().Get<Button>();
    button->Clicked += {this, &ActionButton::PerformAction};
}

void ActionButton::Init(std::shared_ptr<ActionData> action) {
    currentAction = std::move(action);
    actionName->SetTextKey(currentAction->ActionKey());
    // A very wide screen has less height to spare.
    button->SetHeight(115 - 25 * base::Clamp01((engine::Application::ScreenAspect() - 2) / 0.79999995f));
}

void ActionButton::PerformAction() {
    InteractionSystem::Instance()->PerformAction(currentAction->Type());
}

} // namespace game
