/*
 * Opens the quests screen through the hub and switches the button's notification dot.
 */
#include "game/ui/hud/TopLeftView.h"

#include "game/core/flow/Hub.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/quests/QuestsScreen.h"

namespace game {

void TopLeftView::OnCreated() {
    Bind(questsButton, "quests");
    Bind(questsNotification, "questsDot");
    OnClick("quests", this, &TopLeftView::ShowQuestsScreen);
}

void TopLeftView::ShowQuestsScreen() {
    Hub().questsScreen->Show();
}

void TopLeftView::ActivateQuestsNotification(bool shown) {
    // While the screen is open, a call to clear the dot is dropped just like one to set it.
    if (!Hub().questsScreen->IsVisible())
        questsNotification->SetActive(shown);
}

} // namespace game
