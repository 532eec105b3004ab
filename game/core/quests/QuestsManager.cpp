/*
 * Runs the quest cycles: loads or draws a set for each active category, records progress, pays
 * rewards and replaces sets when their time is up. Each set keeps quest definitions beside their
 * saved records, and the two are tied together by quest id. Start-up waits for the save data and
 * the store level, then Initialize prepares the sets before the refresh loop begins. Changes to a
 * set end in SaveProgress or RestartCycle, which hand the saver the records of all sets at once.
 */
#include "game/core/quests/QuestsManager.h"

#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/ui/hud/TopLeftView.h"
#include "game/ui/quests/QuestsScreen.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {
namespace {

// The due time is polled at this interval, so a new cycle can start about a second late.
constexpr float UPDATE_CHECK_AUTOMATIC_NEW_QUESTS = 1; ///< Seconds.

// Only selects the category and lights the notification; it does not open the screen.
void PointPlayerTo(int questsCategoryId) {
    Hub().questsScreen->SetCurrentQuestsCategoryId(questsCategoryId);
    Hub().topLeftView->ActivateQuestsNotification(true);
}

} // namespace

void QuestsManager::Describe(TypeBuilder<QuestsManager>& type) {
    type.Field("minLevel", &QuestsManager::minLevel).Field("cycleQuestsAmount", &QuestsManager::cycleQuestsAmount);
    type.Field("cycleDurationHours", &QuestsManager::cycleDurationHours);
    type.Field("forceNewQuestsPrice", &QuestsManager::forceNewQuestsPrice)
        .Field("questsData", &QuestsManager::questsData);
}

bool QuestsManager::IsSystemActive() const {
    // The stored level counts from 0 and minLevel from 1: with minLevel 2, a stored level 0 gives
    // 1 and fails, while 1 gives 2 and passes.
    return StoreLevelManager::Instance()->GetStoreLevel() + 1 >= minLevel;
}

Routine QuestsManager::StartWhenLoaded() {
    // The order matters: the saved quest data is updated before any set is loaded from it, and the
    // level must be initialized before IsSystemActive reads it. If the level is still too low,
    // Initialize waits for OnActivate.
    co_await Until([] { return DataSaver::Instance()->IsDataLoaded(); });
    DataSaver::Instance()->HandleQuestsDataUpdate();
    co_await NextFrame();
    co_await Until([] { return StoreLevelManager::Instance()->IsInitialized(); });
    if (IsSystemActive())
        Initialize(false);
    else
        GameManager::Instance()->OnActivate += {this, &QuestsManager::Initialize};
}

void QuestsManager::Initialize(bool afterActivating) {
    // Detached first, because a second run would append every set again and start another refresh
    // loop.
    GameManager::Instance()->OnActivate -= {this, &QuestsManager::Initialize};
    PrepareQuests();
    Hub().topLeftView->ShowQuestsButton();
    RefreshWhenDue();

    if (!afterActivating)
        HandleShowScreenOnStart();
    else if (TutorialManager::Instance()->IsTutorialFinished())
        ShowScreen();
    else
        TutorialManager::Instance()->OnTutorialFinish += {this, &QuestsManager::ShowScreen};
}

// Saving writes all sets, so every one is loaded before any of them draws.
void QuestsManager::PrepareQuests() {
    for (const int id : questsData->GetActiveQuestsCategoriesIds())
        currentQuestsSets.push_back(LoadSet(id));
    for (CurrentQuestsSet& set : currentQuestsSets) {
        // Without records a set is drawn, which also starts its cycle. With records but no saved
        // time, the quests and their progress stay and only the clock starts.
        if (set.currentQuests_db.empty())
            DrawNewQuests(set);
        else if (!set.newQuestsTime_db)
            RestartCycle(set);
    }
}

QuestsManager::CurrentQuestsSet QuestsManager::LoadSet(int questsCategoryId) const {
    const Ref<DataSaver> saver = DataSaver::Instance();
    CurrentQuestsSet set{
        questsCategoryId, {}, saver->LoadQuests(questsCategoryId), saver->LoadNewQuestsTime(questsCategoryId)};
    for (const auto& record : set.currentQuests_db) {
        const Quest* quest = questsData->GetQuest(record->id);
        if (!quest) {
            LogError("[QUESTS] Requested load quest with id = {}, but it does not exist.", record->id);
            // A record whose quest no longer exists in the data gets no entry in currentQuests, so
            // every listed quest has a record but not the reverse.
            continue;
        }
        set.currentQuests.push_back(quest);
        // Unfinished session quests start over: 7 of 10 becomes 0, while 10 of 10 stays, so its
        // reward can still be collected.
        if (quest->sessionQuest && record->completedTargetsAmount < quest->targetsAmount)
            record->completedTargetsAmount = 0;
    }
    return set;
}

void QuestsManager::HandleShowScreenOnStart() const {
    const int withNewQuests = DataSaver::Instance()->GetShowNewQuestsCategoryId();
    const int category = withNewQuests != -1 ? withNewQuests : GetNotObtainedRewardCategoryId();
    if (category == -1)
        return;
    // Cleared before the screen is shown, so that the next start does not open it again for the
    // same draw.
    DataSaver::Instance()->SetShowNewQuestsCategoryId(-1);
    Hub().questsScreen->SetCurrentQuestsCategoryId(category);
    Hub().questsScreen->Show();
}

void QuestsManager::ShowScreen() {
    Hub().questsScreen->Show();
}

void QuestsManager::CompleteQuestTarget(QuestTarget target, float amount) {
    for (const CurrentQuestsSet& set : currentQuestsSets) {
        const auto quest = std::ranges::find(set.currentQuests, target, &Quest::questTarget);
        if (quest == set.currentQuests.end())
            continue;
        const float goal = (*quest)->targetsAmount;
        float& progress = FindRecord((*quest)->id)->completedTargetsAmount;
        if (progress >= goal)
            return;
        // Progress stops at the goal: at 4 of 5, an amount of 3 gives 5. The result is saved
        // before the player is notified.
        progress = std::min(progress + amount, goal);
        SaveProgress();
        if (progress < goal)
            return;
        PointPlayerTo(set.questsCategoryId);
        // Finishing a daily quest is itself progress for quests that count daily ones. The nested
        // call ends because a quest already at its goal returns early. If it completes a quest in
        // another category, that category is the one the player is pointed to last.
        if (set.questsCategoryId == DailyCategoryId)
            CompleteQuestTarget(QuestTarget::CompleteDailyQuest, 1);
        return;
    }
}

bool QuestsManager::ForceNewQuests(int questsCategoryId) {
    if (!GameManager::Instance()->HasEnoughPremium(forceNewQuestsPrice))
        return false;
    // Holds back writes to disk until the end of the scope, so that the payment and the new quests
    // are saved together.
    const DataSaver::Transaction transaction;
    GameManager::Instance()->DecreasePremium(forceNewQuestsPrice);
    for (CurrentQuestsSet& set : currentQuestsSets) {
        if (set.questsCategoryId == questsCategoryId)
            DrawNewQuests(set);
    }
    return true;
}

void QuestsManager::ObtainReward(int id, int reward) {
    QuestRecord* record = FindRecord(id);
    // The flag is set in the same step that tests it, so a second call for the same quest pays
    // nothing.
    if (!record || std::exchange(record->isRewardObtained, true))
        return;
    const DataSaver::Transaction transaction;
    GameManager::Instance()->IncreaseDollars(static_cast<float>(reward));
    SaveProgress();
}

Routine QuestsManager::RefreshWhenDue() {
    for (;;) {
        for (CurrentQuestsSet& set : currentQuestsSets) {
            // Drawing moves the set's time forward by a whole cycle, so it is not due again on the
            // next pass. This relies on cycleDurationHours being positive.
            if (GetNewQuestsTime(set.questsCategoryId) <= DateTime::Now())
                AutomaticNewQuests(set);
        }
        co_await Seconds(UPDATE_CHECK_AUTOMATIC_NEW_QUESTS);
    }
}

void QuestsManager::AutomaticNewQuests(CurrentQuestsSet& set) {
    DrawNewQuests(set);
    if (Hub().questsScreen->IsVisible()) {
        Hub().questsScreen->Refresh();
    } else {
        // The category is also stored, so that the next start opens the quests screen on it. When
        // several sets fall due in one pass with the screen hidden, the last one is kept.
        PointPlayerTo(set.questsCategoryId);
        DataSaver::Instance()->SetShowNewQuestsCategoryId(set.questsCategoryId);
    }
}

void QuestsManager::DrawNewQuests(CurrentQuestsSet& set) {
    // The old quests are passed in before being overwritten, so that the draw can avoid them.
    // Their records go too, and with them any reward not yet collected.
    set.currentQuests = questsData->GetRandomQuests(set.questsCategoryId, cycleQuestsAmount, set.currentQuests);
    set.currentQuests_db.clear();
    for (const Quest* quest : set.currentQuests)
        set.currentQuests_db.push_back(std::make_shared<QuestRecord>(QuestRecord{quest->id, set.questsCategoryId}));
    SaveProgress();
    RestartCycle(set);
    // Raised last, when quests, records and the next due time already agree for any listener.
    OnDrawNewQuestsAction();
}

void QuestsManager::RestartCycle(CurrentQuestsSet& set) {
    // Counts from now and not from the missed due time, so with 24 hours a player who was away for
    // three days gets one new draw, not three.
    const DateTime next = DateTime::Now() + TimeSpan::FromHours(cycleDurationHours);
    set.newQuestsTime_db = std::make_shared<NewQuestsTimeRecord>(NewQuestsTimeRecord{set.questsCategoryId, next.ticks});
    Records<NewQuestsTimeRecord> times;
    for (const CurrentQuestsSet& each : currentQuestsSets) {
        // While the sets are being prepared, later ones may still have no time.
        if (each.newQuestsTime_db)
            times.push_back(each.newQuestsTime_db);
    }
    DataSaver::Instance()->SaveNewQuestsTimes(times);
}

void QuestsManager::SaveProgress() const {
    Records<QuestRecord> records;
    for (const CurrentQuestsSet& set : currentQuestsSets)
        std::ranges::copy(set.currentQuests_db, std::back_inserter(records));
    DataSaver::Instance()->SaveQuests(records);
}

const QuestsManager::CurrentQuestsSet* QuestsManager::FindSet(int questsCategoryId) const {
    const auto found = std::ranges::find(currentQuestsSets, questsCategoryId, &CurrentQuestsSet::questsCategoryId);
    return found != currentQuestsSets.end() ? &*found : nullptr;
}

// Relies on quest ids being unique over all categories. The pointer belongs to the set's record
// and must not be kept across a new draw, which drops the records.
QuestRecord* QuestsManager::FindRecord(int id) const {
    for (const CurrentQuestsSet& set : currentQuestsSets) {
        if (const auto found = std::ranges::find(set.currentQuests_db, id, &QuestRecord::id);
            found != set.currentQuests_db.end())
            return found->get();
    }
    return nullptr;
}

Quests QuestsManager::GetCurrentQuests(int questsCategoryId) const {
    const CurrentQuestsSet* set = FindSet(questsCategoryId);
    return set ? set->currentQuests : Quests();
}

DateTime QuestsManager::GetNewQuestsTime(int questsCategoryId) const {
    const CurrentQuestsSet* set = FindSet(questsCategoryId);
    // An unknown category, or one without a time, gives zero ticks, which RefreshWhenDue would
    // treat as long overdue.
    return {set && set->newQuestsTime_db ? set->newQuestsTime_db->newQuestsTimeTicks : 0};
}

float QuestsManager::GetQuestCompletedTargetsAmount_DB(int id) const {
    const QuestRecord* record = FindRecord(id);
    return record ? record->completedTargetsAmount : 0;
}

bool QuestsManager::GetQuestIsCompleted_DB(int id, float targetsAmount) const {
    // A quest without a record counts as 0 done, so it is incomplete for any positive target.
    return targetsAmount <= GetQuestCompletedTargetsAmount_DB(id);
}

bool QuestsManager::GetQuestIsRewardObtained_DB(int id) const {
    const QuestRecord* record = FindRecord(id);
    return record && record->isRewardObtained;
}

int QuestsManager::GetNotObtainedRewardCategoryId() const {
    for (const CurrentQuestsSet& set : currentQuestsSets) {
        for (const Quest* quest : set.currentQuests) {
            if (GetQuestIsCompleted_DB(quest->id, quest->targetsAmount) && !GetQuestIsRewardObtained_DB(quest->id))
                return set.questsCategoryId;
        }
    }
    return -1;
}

void QuestsManager::HandleNotificationForNotObtainedRewards() const {
    if (const int category = GetNotObtainedRewardCategoryId(); category != -1)
        PointPlayerTo(category);
}

} // namespace game
