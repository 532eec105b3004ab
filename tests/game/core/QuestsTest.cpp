/*
 * Checks how quests are drawn, counted, paid and replaced, and how the season changes the store. A
 * test seeds the store's level and, where it must know its tasks, the list of quests as well. It
 * then reports progress to the manager or lets time pass, and reads the progress back by the
 * quest's id, often after a restart. The calendar and the running clock are moved separately,
 * because refreshes and seasons follow the one and minutes of play the other.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/quests/QuestsManager.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

struct QuestsTest : CoreTest {
    static QuestsManager& Manager() { return *QuestsManager::Instance(); }

    void PlayAtLevel(int level) {
        engine::RecordDatabase save = Veteran();
        Put(save, "StoreLevelData", StoreLevelRecord{.SaveVersion = 2, .Level = level});
        Play(save);
    }

    static constexpr int PlayInOneSitting = 102;

    /// A store at level 1 whose one daily task is to play some minutes in one sitting.
    void PlayWithTheSittingTask() {
        // A fixed date, set before the save is loaded, so the outcome does not depend on the day
        // on which the test runs.
        MoveTo(DateTime::From(2026, 12, 31));
        engine::RecordDatabase save = Veteran();
        Put(save, "StoreLevelData", StoreLevelRecord{.SaveVersion = 2, .Level = 1});
        // The number matches the entries in QuestsList, which count up from Quest_0.
        save.Set({"Quests", "Quests", "QuestsNumber"}, std::make_shared<int>(1));
        save.Add({"Quests", "QuestsList", "Quest_0"}, std::make_shared<QuestRecord>(QuestRecord{PlayInOneSitting, 1}));
        Play(save);
    }

    // Moves by the distance from the present date, so it works from any date, forwards or
    // backwards.
    void MoveTo(DateTime date) { program.Clock().MoveCalendar((date - DateTime::Now()).ticks); }

    // A set lets two draws be compared whatever their order, and merged to count the different
    // quests.
    static std::set<int> CurrentIds(int category) {
        std::set<int> ids;
        for (const Quest* quest : Manager().GetCurrentQuests(category))
            ids.insert(quest->id);
        return ids;
    }
};

TEST_F(QuestsTest, QuestsStartWithTheSecondLevelAndPayOnce) {
    PlayAtLevel(0);
    EXPECT_TRUE(CurrentIds(0).empty());
    // Levels count from 0, so this raises the store to its second level.
    StoreLevelManager::Instance()->DebugIncreaseLevel();
    ASSERT_EQ(CurrentIds(0).size(), 3u);

    // A copy, so that its values can still be used once the program has been killed and started
    // again.
    const Quest quest = *Manager().GetCurrentQuests(0)[0];
    // Reports 500 more than the quest asks for; the stored progress must stop at the target.
    Manager().CompleteQuestTarget(quest.questTarget, quest.targetsAmount + 500);
    program.Kill();
    Restart();
    EXPECT_EQ(Manager().GetQuestCompletedTargetsAmount_DB(quest.id), quest.targetsAmount);
    EXPECT_EQ(Manager().GetNotObtainedRewardCategoryId(), 0);

    Manager().ObtainReward(quest.id, quest.reward);
    // The second call must pay nothing, so the reward is in the dollars once.
    Manager().ObtainReward(quest.id, quest.reward);
    EXPECT_EQ(Save().GetDollars(), 100 + quest.reward);
    EXPECT_EQ(Manager().GetNotObtainedRewardCategoryId(), -1);
}

TEST_F(QuestsTest, ARefreshAvoidsTheCurrentQuestsAndAPaidOneNeedsThePrice) {
    PlayAtLevel(1);
    std::set<int> seen = CurrentIds(0);
    program.Clock().MoveCalendar(TimeSpan::FromHours(Manager().CycleDurationHours()).ticks);
    program.StepSeconds(1.1);
    seen.merge(CurrentIds(0));
    // Three quests before and three after make six different ids only if the new draw repeats none
    // of the old.
    EXPECT_EQ(seen.size(), 6u);

    // Leaves exactly one price, so the first purchase empties the premium and the second must be
    // refused without touching the quests.
    Game().DecreasePremium(Save().GetPremium() - Manager().ForceNewQuestsPrice());
    EXPECT_TRUE(Manager().ForceNewQuests(0));
    const std::set<int> bought = CurrentIds(0);
    EXPECT_FALSE(Manager().ForceNewQuests(0));
    EXPECT_EQ(CurrentIds(0), bought);
}

TEST_F(QuestsTest, ADoubleTapOnNewTasksBuysThemOnce) {
    PlayAtLevel(1);
    // Enough for three purchases, so a second tap that is ignored was not simply too expensive.
    Game().IncreasePremium(3 * Manager().ForceNewQuestsPrice());
    const int premium = Save().GetPremium();
    program.Tap("quests");
    program.Tap("newQuests");
    program.Tap("newQuests");
    EXPECT_EQ(Save().GetPremium(), premium - Manager().ForceNewQuestsPrice());
    // After a second the button works again, and the tap below brings the total to two prices.
    program.StepSeconds(1);
    program.Tap("newQuests");
    EXPECT_EQ(Save().GetPremium(), premium - 2 * Manager().ForceNewQuestsPrice());
}

TEST_F(QuestsTest, DrawingForOneCategoryKeepsTheProgressOfALaterOne) {
    MoveTo(DateTime::From(2026, 12, 31));
    engine::RecordDatabase save = Veteran();
    Put(save, "StoreLevelData", StoreLevelRecord{.SaveVersion = 2, .Level = 1});
    constexpr int CompleteDailyQuests = 101;
    save.Set({"Quests", "Quests", "QuestsNumber"}, std::make_shared<int>(2));
    save.Add({"Quests", "QuestsList", "Quest_0"},
             std::make_shared<QuestRecord>(QuestRecord{CompleteDailyQuests, 1, 1}));
    save.Add({"Quests", "QuestsList", "Quest_1"}, std::make_shared<QuestRecord>(QuestRecord{PlayInOneSitting, 1, 4}));
    Play(save);

    const Quest daily = *Manager().GetCurrentQuests(0).at(0);
    Manager().CompleteQuestTarget(daily.questTarget, daily.targetsAmount);
    // The save holds 1 for this task, and the finished daily quest makes it 2. Had the draw wiped
    // the saved progress, it would be 1 here.
    EXPECT_EQ(Manager().GetQuestCompletedTargetsAmount_DB(CompleteDailyQuests), 2);
    // The 4 saved minutes are gone because a start begins a new sitting.
    EXPECT_EQ(Manager().GetQuestCompletedTargetsAmount_DB(PlayInOneSitting), 0);
}

TEST_F(QuestsTest, EachNewMinuteOfRealTimeCountsOnceHoweverFarItJumps) {
    PlayWithTheSittingTask();

    const auto minutes = [] { return Manager().GetQuestCompletedTargetsAmount_DB(PlayInOneSitting); };
    // The whole jump falls into a single step, as after a long stall.
    const auto passRealTime = [&](double seconds) {
        program.Clock().Advance(seconds);
        program.Step();
    };
    const double now = Clock::RealTime();
    // Goes to one second before a full minute. From 130 this is (2 + 2) * 60 - 1 - 130 = 109
    // seconds, which leads to 239.
    passRealTime((std::floor(now / 60) + 2) * 60 - 1 - now);
    const float counted = minutes();
    // From 239 to 310 the clock passes both 240 and 300, but a single step adds only one minute.
    // The next 30 seconds lead to 340 and pass no full minute.
    passRealTime(71);
    EXPECT_EQ(minutes(), counted + 1);
    passRealTime(30);
    EXPECT_EQ(minutes(), counted + 1);
    // With game time stopped, going from 340 to 370 still passes 360 and counts, since the task
    // goes by real time.
    GameTimeManager::Instance()->AddTimeScaleModifier(this, 0);
    passRealTime(30);
    EXPECT_EQ(minutes(), counted + 2);
}

TEST_F(QuestsTest, MinutesInOneSittingStartAgainAtEachStartUnlessTheTaskWasDone) {
    PlayWithTheSittingTask();
    const auto minutes = [] { return Manager().GetQuestCompletedTargetsAmount_DB(PlayInOneSitting); };
    const float goal = Manager().QuestsData().GetQuest(PlayInOneSitting)->targetsAmount;

    program.StepSeconds(5 * 60);
    ASSERT_EQ(minutes(), 5);
    program.Kill();
    Restart();
    EXPECT_EQ(minutes(), 0) << "a crash ends the sitting";
    program.StepSeconds(3 * 60);
    Restart();
    EXPECT_EQ(minutes(), 0) << "so does leaving";

    // One minute more than needed, which also shows that the count stops at the goal.
    program.StepSeconds((goal + 1) * 60);
    ASSERT_EQ(minutes(), goal);
    Restart();
    EXPECT_EQ(minutes(), goal) << "a done task waits for its reward";
}

TEST_F(QuestsTest, ChristmasDressesTheStoreAndNeverLeavesItSilent) {
    Play();
    const std::string chosen = Save().LoadSelectedSongID();
    MoveTo(DateTime::From(2027, 1, 5));
    Restart();
    program.StepSeconds(1);
    EXPECT_TRUE(engine::Scene::Find("Snowfall")->IsActive());
    const auto music = engine::Scene::Find("StoreMusicManager")->Get<engine::AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip()->Path(), "music/snowy_windows");
    // The seasonal song plays without replacing the player's own choice in the save.
    EXPECT_EQ(Save().LoadSelectedSongID(), chosen);
    EXPECT_EQ(program.TakeErrors("Couldn't find song"), 1);
}

TEST(Seasons, ARangeMayRunOverTheYearsEnd) {
    // Only its clock is used, to move the date that the range is compared with.
    test::Program program;
    // The range is written day first, the cases below month first. Both ends belong to it: 15
    // December and 10 January are inside, 14 December and 11 January outside.
    const DateRange winter{{15, 12}, {10, 1}};
    const std::tuple<int, int, bool> cases[] = {
        {12, 14, false}, {12, 15, true}, {1, 10, true}, {1, 11, false}, {6, 1, false}};
    for (const auto& [month, day, inside] : cases) {
        program.Clock().MoveCalendar((DateTime::From(2027, month, day) - DateTime::Now()).ticks);
        EXPECT_EQ(winter.IsTodayInDateRange(), inside) << month << "/" << day;
    }
}

} // namespace
} // namespace game
