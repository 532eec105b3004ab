/*
 * Fills a fixed row of buttons with the actions on offer and passes presses on the end-day and
 * settings buttons to the game manager and the hub.
 */
#include "game/ui/hud/ActionsScreen.h"

#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/ui/hub/MainUIManager.h"

namespace game {

void ActionsScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(actionContainer, "actions");
    Bind(endDayAction, "endDay");
    // The layout decides how many actions fit: each child of the container becomes one button.
    for (const Ref<SceneObject>& button : actionContainer->Children())
        actionButtons.push_back(button->Add<ActionButton>());
    OnClick("endDay", this, [] { GameManager::Instance()->EndDay(); });
    OnClick("settings", this, [] { Hub().ShowSettings(); });
}

void ActionsScreen::ShowActions(const Actions& actions) {
    actionContainer->SetActive(!actions.empty());
    for (std::size_t index = 0; index < actionButtons.size(); ++index) {
        // With four buttons and two actions, the first two are set up and the last two hidden.
        actionButtons[index]->Object().SetActive(index < actions.size());
        if (index < actions.size())
            actionButtons[index]->Init(actions[index]);
    }
}

} // namespace game
