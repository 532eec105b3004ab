#pragma once

#include "game/core/Singleton.h"
#include "game/core/quests/QuestsData.h"
#include "game/core/save/SaveRecords.h"

namespace game {

/// Keeps a few quests running in each active category and takes the game's reports of progress.
class QuestsManager : public Singleton<QuestsManager> {
public:
    static constexpr int DailyCategoryId = 0;
    static void Describe(TypeBuilder<QuestsManager>& type);

    Event<> OnDrawNewQuestsAction;

    /// The store's level is high enough for quests.
    bool IsSystemActive() const;
    int CycleDurationHours() const { return cycleDurationHours; }
    int ForceNewQuestsPrice() const { return forceNewQuestsPrice; }
    const game::QuestsData& QuestsData() const { return *questsData; }

    /// Advances the first current quest with that target, even one that is complete. Lost before quests have started.
    void CompleteQuestTarget(QuestTarget target, float amount);
    /// For premium currency; false when the player has too little.
    bool ForceNewQuests(int questsCategoryId);
    void ObtainReward(int id, int reward);

    Quests GetCurrentQuests(int questsCategoryId) const;
    /// Local time.
    DateTime GetNewQuestsTime(int questsCategoryId) const;
    float GetQuestCompletedTargetsAmount_DB(int id) const;
    bool GetQuestIsCompleted_DB(int id, float targetsAmount) const;
    bool GetQuestIsRewardObtained_DB(int id) const;
    /// The first category with a reward waiting, or -1.
    int GetNotObtainedRewardCategoryId() const;
    void HandleNotificationForNotObtainedRewards() const;

private:
    struct CurrentQuestsSet {
        int questsCategoryId = 0;
        Quests currentQuests;
        Records<QuestRecord> currentQuests_db;
        std::shared_ptr<NewQuestsTimeRecord> newQuestsTime_db;
    };

    void OnStarted() override { StartWhenLoaded(); }
    Routine StartWhenLoaded();
    void Initialize(bool afterActivating);
    void PrepareQuests();
    CurrentQuestsSet LoadSet(int questsCategoryId) const;
    void HandleShowScreenOnStart() const;
    void ShowScreen();

    Routine RefreshWhenDue();
    void AutomaticNewQuests(CurrentQuestsSet& set);
    void DrawNewQuests(CurrentQuestsSet& set);
    void RestartCycle(CurrentQuestsSet& set);
    void SaveProgress() const;

    const CurrentQuestsSet* FindSet(int questsCategoryId) const;
    QuestRecord* FindRecord(int id) const;

    int minLevel = 2; ///< As the player sees it, from 1.
    int cycleQuestsAmount = 3;
    int cycleDurationHours = 24;
    int forceNewQuestsPrice = 0;
    std::shared_ptr<game::QuestsData> questsData;

    std::vector<CurrentQuestsSet> currentQuestsSets;
};

} // namespace game
