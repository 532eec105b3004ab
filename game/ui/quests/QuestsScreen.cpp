/*
 * Shows the quests of one category and rebuilds its tabs and rows rather than updating them. Show,
 * a click on a tab and a successful draw of new quests all lead to Refresh, which reads
 * QuestsManager and restarts the countdown. BuildTabs must run before BuildRows, because it picks
 * the category when none is chosen yet.
 */
#include "game/ui/quests/QuestsScreen.h"

#include "base/Clock.h"
#include "base/DateTime.h"
#include "game/core/Utils.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/quests/QuestsManager.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/hud/TopLeftView.h"
#include "game/ui/quests/QuestFrame.h"
#include "game/ui/quests/QuestsCategoryTab.h"

namespace game {

void QuestsScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(questsCategoryTabsContainer, "tabs");
    Bind(questsContainer, "rows");
    Bind(content, "content");
    Bind(newQuestsInfoText, "countdown");
    Bind(newQuestsText, "newQuestsText");
    OnClick("newQuests", this, &QuestsScreen::NewQuests);
    OnClick("close", this, &QuestsScreen::Hide);
}

void QuestsScreen::Show() {
    Hub().topLeftView->ActivateQuestsNotification(false);
    Refresh();
    BaseUIScreen::Show();
}

void QuestsScreen::Hide() {
    StopRoutines();
    BaseUIScreen::Hide();
    QuestsManager::Instance()->HandleNotificationForNotObtainedRewards();
}

void QuestsScreen::Refresh() {
    const auto quests = QuestsManager::Instance();
    content->SetActive(quests->IsSystemActive());
    if (!quests->IsSystemActive())
        return;
    BuildTabs();
    BuildRows();
    // CountDown never ends by itself, so without this each refresh would add one more loop that
    // writes to the same label.
    StopRoutines();
    CountDown();
    newQuestsText->SetText(fmt::format("{} - {}", Localized("NEW_TASKS"), quests->ForceNewQuestsPrice()));
}

void QuestsScreen::BuildTabs() {
    Utils::CleanChildrens(*questsCategoryTabsContainer);
    const auto& catalogue = QuestsManager::Instance()->QuestsData();
    for (const int id : catalogue.GetActiveQuestsCategoriesIds()) {
        // With -1 the first active category is taken. For the ids 4 and 7 that stores 4, and only
        // the tab of 4 is then marked as selected.
        if (currentQuestsCategoryId == -1)
            currentQuestsCategoryId = id;
        questsCategoryTabTemplate.Instantiate<QuestsCategoryTab>(questsCategoryTabsContainer)
            ->Init(id, catalogue.GetQuestsCategory(id)->nameKey, id == currentQuestsCategoryId);
    }
}

void QuestsScreen::BuildRows() {
    Utils::CleanChildrens(*questsContainer);
    int number = 0;
    for (const auto& quest : QuestsManager::Instance()->GetCurrentQuests(currentQuestsCategoryId))
        questFrameTemplate.Instantiate<QuestFrame>(questsContainer)->Init(*quest, ++number);
}

Routine QuestsScreen::CountDown() {
    while (true) {
        const auto left = QuestsManager::Instance()->GetNewQuestsTime(currentQuestsCategoryId) - base::DateTime::Now();
        newQuestsInfoText->SetText(fmt::format("{} {}h", Localized("TASKS_TIMER"), left.Format("hh:mm")));
        co_await Seconds(1);
    }
}

void QuestsScreen::NewQuests() {
    // The second tap of a double tap lands on the list that the first one bought.
    if (base::Clock::RealTime() - lastNewQuests < DoubleTapSeconds)
        return;
    if (QuestsManager::Instance()->ForceNewQuests(currentQuestsCategoryId)) {
        // Only a successful draw starts the pause. After one at 10.0 seconds, a tap at 10.3 is
        // ignored and one at 10.5 counts.
        lastNewQuests = base::Clock::RealTime();
        Refresh();
        return;
    }
    SoundEngine::Instance()->PlayClip(UIClipType::WRONG);
    Hide();
    GameManager::Instance()->ShowIAPStore();
}

} // namespace game
