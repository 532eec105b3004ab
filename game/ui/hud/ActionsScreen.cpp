#include "game/ui/hud/ActionsScreen.h"

#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/hub/MainUIManager.h"

namespace game {

void ActionsScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(actionContainer, "actions");
    Bind(endDayAction, "endDay");
    for (const Ref<SceneObject>& button : actionContainer->Children())
        actionButtons.push_back(button->Add<ActionButton>());
    OnClick("endDay", this, [] { GameManager::Instance()->EndDay(); });
    OnClick("settings", this, [] { Hub().ShowSettings(); });
}

void ActionsScreen::ShowActions(const Actions& actions) {
    const Ref<Environment> world = Environment::Instance();
    const bool inRegister =
        world && std::ranges::any_of(world->GetSupermarket()->GetCheckouts(), &Checkout::PlayerInCheckout);
    Object().Get<Widget>()->SetProperty("inRegister", inRegister);
    actionContainer->SetActive(!actions.empty());
    for (std::size_t index = 0; index < actionButtons.size(); ++index) {
        actionButtons[index]->Object().SetActive(index < actions.size());
        if (index < actions.size())
            actionButtons[index]->Init(actions[index]);
    }
}

} // namespace game
