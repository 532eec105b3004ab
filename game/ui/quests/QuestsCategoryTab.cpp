/*
 * Lets a button choose a quest category: the click stores the id in the quests screen before it
 * calls Refresh, which builds the rows from the stored id.
 */
#include "game/ui/quests/QuestsCategoryTab.h"

#include "game/core/flow/Hub.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/quests/QuestsScreen.h"

namespace game {

void QuestsCategoryTab::Init(int categoryId, const std::string& nameKey, bool selected) {
    questsCategoryId = categoryId;
    const auto button = Object().Get<Button>();
    button->SetProperty("textKey", nameKey);
    button->SetProperty("selected", selected);
    button->Clicked += {this, &QuestsCategoryTab::SelectTab};
}

void QuestsCategoryTab::SelectTab() {
    Hub().questsScreen->SetCurrentQuestsCategoryId(questsCategoryId);
    Hub().questsScreen->Refresh();
}

} // namespace game
