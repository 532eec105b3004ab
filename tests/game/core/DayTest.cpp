/*
 * Plays stretches of a store's day and checks what the clock, the till, the bills and the store
 * level hold afterwards. A test seeds day, time and dollars through the save, then steps the
 * program or calls the managers directly. Where progress has to last, the program is killed or
 * restarted and the same values are read again, so these checks cover the written save as well as
 * the running game.
 */
#include "base/Files.h"
#include "engine/render/Lights.h"
#include "game/core/Utils.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/economy/BillsManager.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/world/Environment.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

using DayTest = CoreTest;

TEST_F(DayTest, AFirstRunCountsOnlyOnceTheWelcomeIsConfirmed) {
    WaitForGame();
    int lateCalls = 0;
    // The game is already initialized here, so the handler is called as soon as it is added. A
    // count of 1 shows that a late listener neither misses the event nor gets it twice.
    Game().OnGameInitialized += [&] { ++lateCalls; };
    EXPECT_EQ(lateCalls, 1);

    // The welcome has not been confirmed, so this start leaves the count at 0. The tap makes it 1
    // and the start after that 2.
    Restart();
    EXPECT_EQ(Save().GetGameRuns(), 0);
    program.Tap("WelcomeScreen/confirm");
    ASSERT_TRUE(program.StepUntil([] { return Save().GetGameRuns() == 1; }, 1));
    Restart();
    EXPECT_EQ(Save().GetGameRuns(), 2);
    EXPECT_FALSE(program.Sees("WelcomeScreen/confirm"));
}

TEST_F(DayTest, ANewStoresFirstDayBeginsWhenItFirstOpens) {
    WaitForGame();
    const auto now = [] { return GameTimeManager::Instance()->CurrentTime(); };
    const float opening = now();
    program.StepSeconds(30);
    EXPECT_EQ(now(), opening) << "However long the first steps take.";
    // The clock must also stand still across a kill, since the store has not opened yet.
    program.Kill();
    Restart();
    program.StepSeconds(5);
    EXPECT_EQ(now(), opening);

    Environment::Instance()->SetSupermarketOpen(true);
    program.StepSeconds(5);
    const float opened = now();
    // More than 400 seconds on the clock in 5 seconds of play, so the day runs at over 80 to 1.
    EXPECT_GT(opened, opening + 400);
    Environment::Instance()->SetSupermarketOpen(false);
    program.StepSeconds(5);
    EXPECT_GT(now(), opened + 400) << "Once open, the day goes on as any other.";
    Restart();
    // Read after the restart, so that the check measures only what the shut store adds from there.
    const float restarted = now();
    program.StepSeconds(5);
    EXPECT_GT(now(), restarted + 400) << "Shut after a restart, it still goes on.";

    GameTimeManager::Instance()->HandleNextDay();
    const float secondMorning = now();
    program.StepSeconds(5);
    EXPECT_GT(now(), secondMorning + 400) << "Later mornings begin shut.";
}

TEST_F(DayTest, AKillAtAnyMomentOfTheDayCostsAtMostTwentyMinutesOfTheClock) {
    engine::RecordDatabase save = Veteran(100);
    Put(save, "DayNumber", 3);
    Put(save, "DayTime", 8 * 3600.0f);
    Play(save);
    const auto now = [] { return GameTimeManager::Instance()->CurrentTime(); };
    int writes = 0;
    const Callback<const std::string&> count = [&](const std::string& path) {
        // Adds 1 for each replaced file whose path holds the common start of the slot names, so
        // all slots count alike.
        writes += path.find("/supermarket_save") != path.npos;
    };
    // The cases run one after another on the same save, so each goes on from the time at which the
    // last one came back. The final 700 seconds are there to carry the day to night.
    const struct {
        const char* moment;
        double seconds; ///< Played before the kill.
        bool open, computer, sale;
        float lost; ///< At most, in seconds on the clock.
    } cases[] = {
        {"shut", 33, false, false, false, 1200},          {"open", 47, true, false, false, 1200},
        {"at the computer", 29, true, true, false, 1200}, {"right after a sale", 19, true, false, true, 20},
        {"at night", 700, true, false, false, 0},
    };
    for (const auto& c : cases) {
        Environment::Instance()->SetSupermarketOpen(c.open);
        if (c.computer)
            Game().OpenComputer();
        writes = 0;
        // The callback is on only while time passes. Writes made by the sale or by the restart
        // would otherwise count against the limit.
        base::FileReplaced() += count;
        program.StepSeconds(c.seconds);
        base::FileReplaced() -= count;
        if (c.sale)
            Game().OnCheckoutCompleted(1, 1, {}, false);
        program.Step(6);
        // Read after the extra steps, so the time they add must be kept within the allowance too.
        const float killed = now();
        program.Kill();
        Restart();
        // With 1200 allowed, a store killed at 10:00 may come back at 9:40 at the earliest. Right
        // after a sale only 20 seconds may be missing, and at night none.
        EXPECT_GE(now(), killed - c.lost) << c.moment;
        // 19 seconds of play allow 3 writes and 700 allow 140.
        EXPECT_LE(writes, c.seconds / 5) << c.moment << ": the save is not written at every step.";
    }
    EXPECT_EQ(GameTimeManager::Instance()->CurrentDayState(), DayStateType::Night);
}

// A new game replaces the save and the program then quits; until it has, the old store's clock must not write its day
// into the new save.
TEST_F(DayTest, TheOldStoresClockStaysOutOfTheSaveOfANewGame) {
    engine::RecordDatabase save = Veteran(100);
    Put(save, "DayNumber", 3);
    Put(save, "DayTime", 8 * 3600.0f);
    Play(save);
    Environment::Instance()->SetSupermarketOpen(true);
    DataSaver::Instance()->LoadData(true);
    DataSaver::Instance()->SaveData(false);
    // The old store is still open here, so its clock runs on after the new save was made. It was
    // seeded with day 3, which would turn up after the restart if it had written itself into the
    // new save.
    program.StepSeconds(15);
    program.Kill();
    Restart();
    EXPECT_EQ(GameTimeManager::Instance()->CurrentDayNumber(), 0);
}

TEST_F(DayTest, ADayRunsToNightIsSettledAndSurvivesARestart) {
    engine::RecordDatabase save = Veteran(100);
    Put(save, "StoreEnlargments", 2);
    Put(save, "DayNumber", 6);
    // 8 PM leaves one hour on the clock, which passes well within the limit of 60 given below.
    Put(save, "DayTime", 20 * 3600.0f);
    Play(save);
    // Its bonus has just run out, so the offer of a new one does not open over the end of the day.
    PlayerManager::Instance()->EnableIncomeBonus(0, 0);
    Game().IncreaseDollars(1000);
    BillsManager::Instance()->OnBonus();
    const float daylight = Environment::Instance()->MainLight()->intensity;

    ASSERT_TRUE(program.StepUntil([&] { return program.Sees("endDay"); }, 60));
    // An exact comparison: the clock stops at 9 PM and the last step does not carry it past.
    EXPECT_EQ(GameTimeManager::Instance()->CurrentTime(), 21 * 3600);
    EXPECT_LT(Environment::Instance()->MainLight()->intensity, daylight);
    EXPECT_TRUE(Environment::Instance()->ShopPointLight()->IsActive());
    program.Tap("endDay");
    program.Tap("nextDay");
    program.StepSeconds(2);
    // The seeded 100, the 1000 earned and a tenth of that income for the bonus make 1200, of which
    // the day's bill takes 50.
    EXPECT_EQ(program.TextOf("dollars"), "$1150.00");

    // Killed without leaving the game, so the change of day must already have been written. Day
    // numbers begin at 0, which makes day 7 the start of the second week.
    program.Kill();
    Restart();
    EXPECT_NEAR(Save().GetDollars(), 1150, 0.001f);
    EXPECT_EQ(GameTimeManager::Instance()->CurrentDayNumber(), 7);
    EXPECT_EQ(GameTimeManager::Instance()->CurrentDayType(), DayType::Monday);
    EXPECT_EQ(GameTimeManager::Instance()->HoursToNight(), 14) << "A fresh morning, from 7 AM to 9 PM.";
    EXPECT_EQ(BillsManager::Instance()->CurrentBills()->Income, 0);
}

TEST_F(DayTest, ASaleIsBoostedBookedAndCanRaiseTheLevel) {
    engine::RecordDatabase save = Veteran(100);
    Put(save, "StoreLevelData", StoreLevelRecord{.SaveVersion = 2, .Exp = 5});
    Play(save);
    const int premium = Save().GetPremium();
    PlayerManager::Instance()->EnableIncomeBonus(60, 50);
    Game().OnCheckoutCompleted(10, 3, {}, false);

    EXPECT_EQ(StoreLevelManager::Instance()->GetStoreLevel(), 1);
    // The sale with its 50 % and the reward for the new level, which is booked as income too.
    const int reward = StoreLevelManager::Instance()->GetLevelUpScReward(0);
    // A bonus of 50 % turns the sale of 10 into 15, on top of the 100 from the save.
    EXPECT_EQ(Save().GetDollars(), float(100 + 15 + reward));
    EXPECT_EQ(Save().GetPremium(), premium + StoreLevelManager::Instance()->GetLevelUpHcReward(0));
    const BillsRecord bills = *BillsManager::Instance()->CurrentBills();
    EXPECT_EQ(std::tuple(bills.Income, bills.Checkouts, bills.ItemsSold), std::tuple(float(15 + reward), 1, 3));

    // The bonus was given for 60 seconds of the calendar, so moving it by exactly one minute ends
    // it without a step of the program.
    program.Clock().MoveCalendar(TimeSpan::FromMinutes(1).ticks);
    EXPECT_EQ(PlayerManager::Instance()->GetIncomeBonusPercentage(), 0);
    Game().DecreaseDollars(500);
    // Dollars stop at zero, yet the full 500 is booked as an expense.
    EXPECT_EQ(Save().GetDollars(), 0);
    EXPECT_EQ(BillsManager::Instance()->CurrentBills()->Expenses, 500);
}

TEST_F(DayTest, BoostedSalesAndTheDaysVideoPayWholeCents) {
    Play(Veteran(100));
    // The margin is a hundredth of a cent, enough for float error. An unrounded 2.0895 is 208.95
    // cents, which is 0.05 off and fails.
    const auto wholeCents = [](float amount) { return std::abs(amount * 100 - std::round(amount * 100)) < 0.01f; };
    PlayerManager::Instance()->EnableIncomeBonus(600, 5);
    // With 5 % each sale of $1.99 comes to $2.0895, which the till takes as $2.09.
    for (int sale = 0; sale < 3; ++sale) {
        Game().OnCheckoutCompleted(1.99f, 1, {}, false);
        EXPECT_TRUE(wholeCents(Save().GetDollars())) << Save().GetDollars();
    }
    BillsManager& bills = *BillsManager::Instance();
    EXPECT_TRUE(wholeCents(bills.CurrentBills()->Income)) << bills.CurrentBills()->Income;

    // The video's tenth of the day's income is paid in whole cents too, as the summary shows it.
    bills.CurrentBills()->Income = 6.27f;
    bills.OnBonus();
    // A tenth of 6.27 is 0.627, rounded to 0.63.
    EXPECT_FLOAT_EQ(BillsManager::BonusOn(*bills.CurrentBills()), 0.63f);
    // Both are read first because the change of day pays the bonus and takes the bill.
    const float before = Save().GetDollars(), bill = bills.GetBill();
    bills.OnDayChange();
    EXPECT_NEAR(Save().GetDollars(), std::max(before + 0.63f - bill, 0.0f), 1e-4);
}

TEST_F(DayTest, AnOlderSaveIsConvertedAndSeveralLevelsAtOnceAllPay) {
    engine::RecordDatabase save = Veteran(0);
    // Without this record the level must be worked out from the older fields: 35 checkouts at
    // level 1 come out as level 1 with 5 points.
    save.Remove({"PlayerData", "Player", "StoreLevelData"});
    Put(save, "Checkouts", 35);
    Put(save, "StoreLevel", 1);
    Play(save);
    StoreLevelManager& levels = *StoreLevelManager::Instance();
    EXPECT_EQ(std::pair(levels.GetStoreLevel(), Save().LoadStoreLevelData()->Exp), std::pair(1, 5));

    int announcements = 0;
    Game().OnActivate += [&](bool) { ++announcements; };
    // With 5 points already there, 7 more complete level 1 and 18 complete level 2, which leaves 2
    // at level 3.
    levels.AddExp(7 + 18 + 2);
    EXPECT_EQ(std::pair(levels.GetStoreLevel(), Save().LoadStoreLevelData()->Exp), std::pair(3, 2));
    // The store began with nothing, so this is the rewards of both levels, 40 and 57, though a
    // single announcement covers them.
    EXPECT_EQ(Save().GetDollars(), 40 + 57);
    EXPECT_EQ(announcements, 1);
}

TEST(ClockText, ChangesOverAtNoonAndAtOne) {
    // The hour after midnight is written 00 and the hour after noon 12. Parts of a second are cut
    // off, so 46799.5 is still 12:59 and not 01:00.
    const std::pair<float, const char*> cases[] = {
        {900, "00:15 AM"}, {43199, "11:59 AM"}, {43200, "12:00 PM"}, {46799.5f, "12:59 PM"}, {46800, "01:00 PM"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Utils::GetHourTime(seconds), text);
}

} // namespace
} // namespace game
