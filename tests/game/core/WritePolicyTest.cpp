/*
 * Pins down when each kind of change to the save reaches the disk: at once, within half a minute,
 * or not until something else writes. The tests make a change through DataSaver and compare the
 * index of the last written file before and after. A transaction holds back the writes of several
 * changes and turns them into one. Where the content matters too, the game is restarted and the
 * values are read again.
 */
#include "game/core/save/GiftBoxRecord.h"
#include "game/core/save/RateUsRecord.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

struct Change {
    const char* name;
    void (*make)(DataSaver& save);
};

// The lambda captures nothing, so it converts to the plain function pointer in Change, and the
// text of the call becomes the name that a failed check prints.
#define CHANGE(call)                                                                                                   \
    Change {                                                                                                           \
#call, [](DataSaver & save) { save.call; }                                                                     \
    }

struct WritePolicyTest : CoreTest {
    void SetUp() override {
        Play();
        // A delayed write left from starting the game would be counted as the work of the first
        // change, so more than half a minute passes before measuring.
        program.StepSeconds(31);
        Save().SaveData(false);
    }

    /// How many files the change writes at once, and how many in the half minute after it.
    std::pair<int, int> Writes(const Change& change) {
        // File indices go round through four values, hence the + 4 and % 4: from 3 to 0 gives (0 -
        // 3 + 4) % 4 = 1. Four writes in a row would look like none.
        const int before = LastIndex();
        change.make(Save());
        const int after = LastIndex();
        // The wait is skipped after an immediate write, so the second number is then 0 without
        // half a minute having passed. It tells something only when the first number is 0.
        if (after == before)
            program.StepSeconds(30.5);
        return {(after - before + 4) % 4, (LastIndex() - after + 4) % 4};
    }
};

// The changes run one after another on the same save, so each starts from the state the previous
// ones left. Calls that end in true here are expected to write at once; SaveUnlockedSongs appears
// again with false among the delayed ones.
TEST_F(WritePolicyTest, WhatThePlayerPaidForOrEarnedIsWrittenAtOnce) {
    for (const Change& change : {CHANGE(IncreaseDollars(1)),
                                 CHANGE(DecreaseDollars(1)),
                                 CHANGE(IncreasePremium(1)),
                                 CHANGE(DecreasePremium(1)),
                                 CHANGE(IncreaseCheckouts(1)),
                                 CHANGE(IncreaseHireCount()),
                                 CHANGE(SetProductPrice(1, 2)),
                                 CHANGE(IncreaseTutorialStep()),
                                 CHANGE(SetTutorialStep(1000)),
                                 CHANGE(SetLicenseUnlocked(0)),
                                 CHANGE(IncreaseStoreEnlargements()),
                                 CHANGE(IncreaseGameRuns()),
                                 CHANGE(IncreaseOrders(1)),
                                 CHANGE(IncreaseInterstitialsShown()),
                                 CHANGE(SetInterstitialsShown(0)),
                                 CHANGE(SetConversionValue(2, true)),
                                 CHANGE(SetNoAds()),
                                 CHANGE(SetNoBills()),
                                 CHANGE(SaveQuests({})),
                                 CHANGE(SaveNewQuestsTimes({})),
                                 CHANGE(SaveUnlockedSongs({}, true)),
                                 CHANGE(SaveCardboxes({}, true))})
        EXPECT_EQ(Writes(change), std::pair(1, 0)) << change.name;
}

TEST_F(WritePolicyTest, TheWritesOfOneActionWaitForItsEndAndBecomeOne) {
    const int before = LastIndex();
    const float dollars = Save().GetDollars();
    {
        // The transaction lasts as long as this object, so the braces decide when the write
        // happens.
        const DataSaver::Transaction action;
        Save().DecreaseDollars(10);
        {
            // The end of a nested transaction must not write: the index is still unchanged after
            // it, and the file appears when the outer one closes.
            const DataSaver::Transaction part;
            Save().IncreaseHireCount();
        }
        Save().SetShopName("Corner");
        EXPECT_EQ(LastIndex(), before) << "written before the action ended";
    }
    EXPECT_EQ((LastIndex() - before + 4) % 4, 1);
    program.Kill();
    Restart();
    // One write has to carry all three changes, including the shop name, which does not cause a
    // write by itself.
    EXPECT_EQ(Save().GetDollars(), dollars - 10);
    EXPECT_EQ(Save().GetHireCount(), 1);
    EXPECT_EQ(Save().GetShopName(), "Corner");
}

TEST_F(WritePolicyTest, RecordsAndListsWaitForTheDelayedSave) {
    for (const Change& change :
         {CHANGE(SaveStoreLevelData(save.LoadStoreLevelData(), false)),
          CHANGE(SaveBillsData(save.LoadBillsData(), false)), CHANGE(SaveRateUsData(save.LoadRateUsData(), false)),
          CHANGE(SaveGiftBoxData(save.LoadGiftBoxData(), false)),
          CHANGE(SaveStoreDirtState(save.LoadStoreDirtState(), false)), CHANGE(SaveUnlockedSongs({}, false)),
          CHANGE(SaveSelectedSongID("fresh_start", false)), CHANGE(SaveOrders({}, false))})
        EXPECT_EQ(Writes(change), std::pair(0, 1)) << change.name;
}

TEST_F(WritePolicyTest, TheRestOnlyRidesAlongWithAnotherWrite) {
    // All these setters share one function, so a single wait covers them; if any of them asked for
    // a write, one of the two counts would no longer be 0.
    const auto everything = [](DataSaver& save) {
        save.SetDayTime(30'000);
        save.SetDayNumber(1);
        save.SetShopOpen(false);
        save.SetShopName("Corner");
        save.SaveExitTime();
        save.SaveNoAdsUpsellTime();
        save.IncreaseReviewAsks();
        save.SetConversionValue(3, false);
        save.SetIncomeBonus(DateTime::Now(), 5);
        save.SetStoreSkinIdByType(StoreSkinType::Celling, 1);
        save.SetMusicOff(true);
        save.SetShowNewQuestsCategoryId(-1);
        save.SetDecorationData(0, 108, {1, 0, 3}, {});
        save.AddWarehouseProduct(7, 3);
        save.AddWarehouseFurniture(101, 1);
        save.SetWarehousePositionRestartValue(9);
    };
    EXPECT_EQ(Writes({"", everything}), std::pair(0, 0));
    // Nothing had been written up to this point, so the values survive only if a write on the way
    // through the restart takes them along.
    Restart();
    EXPECT_EQ(Save().GetShopName(), "Corner");
    EXPECT_EQ(Save().GetWarehouseProducts().at(0)->ProductCount, 3);
    EXPECT_TRUE(Save().HasMusicOff());
}

} // namespace
} // namespace game
