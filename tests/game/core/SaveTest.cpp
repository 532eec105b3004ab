/*
 * Checks that progress survives damaged files, lost preferences, a changed clock, a differing
 * cloud copy and sudden kills. Saves go in turn to four slots; an index in the preferences names
 * the last one, and a copy goes to the cloud as SAVE_DATA. A test puts these in place, lets the
 * program load, and reads the outcome through Save(), often saving once more to see which slot is
 * written. SaveCount and the stamp in SAVE_INFO tell which save is later. Errors that a test
 * expects are collected by TakeErrors, and their number is part of the check.
 */
#include "game/core/catalogue/ProductManager.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/content/StoreMusicManager.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "standins/cloud/CloudStandIn.h"
#include "tests/game/core/CoreTest.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <map>

namespace game {
namespace {

struct SaveTest : CoreTest {
    // The save is a single string value here, so even broken save text leaves cloud.json itself
    // well formed.
    void PutInCloud(const std::string& text) {
        base::ReplaceFile(program.DataFolder() + "/device/cloud.json",
                          base::Json(base::Json::Object{{"SAVE_DATA", text}}).Dump());
    }

    /// With no count, as saves were before they were counted.
    static engine::RecordDatabase Stamped(float dollars, std::int64_t ticks, std::optional<int> count = {}) {
        engine::RecordDatabase save = Veteran(dollars);
        // The stamp is given in plain ticks, so that 999 and 1000 are enough to make one save
        // older than another.
        Put(save, "SAVE_INFO", SaveInfoRecord{{ticks}});
        if (count)
            Put(save, "SaveCount", *count);
        return save;
    }

    /// With three boxes in the street and one order that is 700 seconds away.
    static engine::RecordDatabase Busy() {
        engine::RecordDatabase save = Veteran();
        // In place of the starter box that a new game brings.
        save.RemoveEntry("Cardboxes", "Cardboxes");
        save.Add({"Cardboxes", "Cardboxes", "CardboxNumber"}, std::make_shared<int>(3));
        for (int index = 0; index < 3; ++index) {
            // The boxes stand at x = -3, -2 and -1. Their z below zero puts them in the street,
            // while the store lies at z above zero.
            const CardboxRecord box{ProductType::StoreProduct, 1, 12, {float(index) - 3, 0.1f, -3}};
            save.Add({"Cardboxes", "Cardboxes", "Cardbox_" + ToText(index)}, std::make_shared<CardboxRecord>(box));
        }
        // The order takes its product from the game's ProductManager, so the tests build this save
        // while a program is up.
        const auto order = std::make_shared<CartEntry>(ProductManager::Instance()->GetProductData(1), 1);
        order->SetOrderTime(700);
        save.Set({"Orders", "Orders", "CurrentOrders"}, std::make_shared<int>(1));
        save.Add({"Orders", "OrdersList", "Order_0"}, order);
        return save;
    }

    // Calling at(0) throws when there is no order, so a lost order fails the test.
    static float OrderTime() { return OrdersManager::Instance()->Orders().at(0)->RemainingOrderTime(); }
};

TEST_F(SaveTest, BrokenFilesArePassedOverNewestFirstAndTheNextSaveFollowsTheIndex) {
    engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, 0);
    // Loading goes back from the index and round the end: 0 is cut off, 3 is valid JSON without a
    // player, and 2 is the first sound one. File 1 is sound too but older, so its $11 must not
    // appear.
    base::ReplaceFile(FileOf(0), Veteran(1).Export().substr(0, 200));
    base::ReplaceFile(FileOf(3), R"({"Shelves": {}})");
    base::ReplaceFile(FileOf(2), Veteran(22).Export());
    base::ReplaceFile(FileOf(1), Veteran(11).Export());
    int loads = 0;
    DataSaver::OnDataLoaded() += [&] { ++loads; };
    ASSERT_TRUE(program.StepUntil([] { return Save().IsDataLoaded(); }));
    EXPECT_EQ(Save().GetDollars(), 22);
    EXPECT_EQ(program.TakeErrors("Exception catch"), 2);

    // Loading file 2 does not move the index from 0. The next save therefore goes to 1 and leaves
    // the file just loaded as it was.
    EXPECT_EQ(LastIndex(), 0);
    Save().IncreaseDollars(1);
    EXPECT_EQ(LastIndex(), 1);
    EXPECT_EQ(base::ReadFile(FileOf(2)), Veteran(22).Export());
    WaitForGame();
    // Passing over two broken files still ends in a single report that data was loaded.
    EXPECT_EQ(loads, 1);
}

TEST_F(SaveTest, TheLaterOfFileAndCloudWinsAndABrokenCloudCopyNever) {
    // The file has $1 and the stamp 1000.
    const struct {
        std::string cloud;
        std::optional<int> fileCount;
        float dollars;
    } cases[] = {
        {Stamped(2, 999).Export(), {}, 1},
        {Stamped(2, 1000).Export(), {}, 2},
        {Stamped(2, 999, 8).Export(), 7, 2}, // The count decides over the stamps.
        {Stamped(2, 1001, 7).Export(), 8, 1},
        {Stamped(2, 999, 7).Export(), 7, 1}, // Two devices went on from one save: the stamps tell.
        {Stamped(2, 1000, 7).Export(), 7, 2},
        {Stamped(2, 1001).Export(), 8, 2}, // A copy from before saves were counted.
        {"garbage", {}, 1},
        {R"({"PlayerData": {"Player": {"Dollars": {"text": "2"}, "SAVE_INFO": {"SaveInfoRecord": {"SaveTime": 5000}}}}})",
         {},
         1},
    };
    // If both copies have a count and the counts differ, the higher one wins, whatever the stamps
    // say: 8 beats 7 even with stamp 999 against 1000. With equal counts, or when one copy has
    // none, the later stamp decides, and on equal stamps the cloud wins.
    for (const auto& c : cases) {
        program.Kill();
        // The files are read in the steps further down, so they can still be put in place after
        // the start.
        program.Restart();
        base::ReplaceFile(FileOf(0), Stamped(1, 1000, c.fileCount).Export());
        PutInCloud(c.cloud);
        ASSERT_TRUE(program.StepUntil([] { return Save().IsDataLoaded(); }));
        EXPECT_EQ(Save().GetDollars(), c.dollars) << c.cloud.substr(0, 300);
    }
    // One error for the text that is not JSON and one for the copy whose dollars are text. The
    // latter loses in spite of its later stamp of 5000.
    EXPECT_EQ(program.TakeErrors("SAVE_DATA"), 2);
}

TEST_F(SaveTest, ANewDeviceGetsItsProgressFromTheCloud) {
    Play();
    Game().IncreaseDollars(77);
    // Gives the save time to reach the cloud before the kill.
    program.StepSeconds(1);
    program.Kill();
    // Removes the slots only. The cloud's copy lies in the device folder and stays.
    std::filesystem::remove_all(program.DataFolder() + "/files");
    Restart();
    EXPECT_EQ(Save().GetDollars(), 177);
}

TEST_F(SaveTest, TheSaveMadeOnLeavingReachesTheCloud) {
    Play();
    program.StepSeconds(1);
    Save().SetShopName("Corner");
    // No step comes between the new name and the exit, so it is left to the exit to bring the name
    // to the cloud.
    program.Quit();
    std::filesystem::remove_all(program.DataFolder() + "/files");
    Restart();
    EXPECT_EQ(Save().GetShopName(), "Corner");
}

TEST_F(SaveTest, AFileWithAValueOfTheWrongKindIsPassedOver) {
    engine::RecordDatabase damaged = Veteran(1);
    // The file is still valid JSON and only the type of this one value is wrong. The file is given
    // up as a whole, and slot 3, the next one back from 0, is loaded instead of a save without its
    // licenses.
    Put(damaged, "Licenses", std::string("0"));
    base::ReplaceFile(FileOf(3), Veteran(33).Export());
    Play(damaged);
    EXPECT_EQ(Save().GetDollars(), 33);
    EXPECT_EQ(program.TakeErrors("Licenses"), 1);
}

TEST_F(SaveTest, AFailedSynchronisationIsRetriedOnlyByAForcedSave) {
    Play();
    program.StepSeconds(1);
    auto& cloud = dynamic_cast<standins::CloudStandIn&>(platform::Installed<platform::ICloudStorage>::Get());
    int synchronisations = 0;
    cloud.SynchronizeComplete += [&](bool) { ++synchronisations; };
    cloud.settings.failing = true;
    // The first save tries the cloud and fails, the second leaves it alone, and the forced third
    // tries again. That makes two attempts for three saves.
    for (const bool force : {false, false, true}) {
        Save().SaveData(force);
        program.StepSeconds(1);
    }
    EXPECT_EQ(synchronisations, 2);
}

TEST_F(SaveTest, ASlotThatCannotBeWrittenIsPassedOverAndTheNextStartLoadsTheLatest) {
    Play();
    // The slot that the next save would take, with 0 following 3.
    const int broken = (LastIndex() + 1) % 4;
    std::filesystem::remove(FileOf(broken));
    // A folder in the file's place makes every write to this slot fail.
    base::CreateFolder(FileOf(broken));
    // Six saves go round the three remaining slots twice, so the broken one is met at the first
    // and the fourth save. All six dollars must still arrive, which gives 106.
    for (int save = 0; save < 6; ++save)
        Save().IncreaseDollars(1);
    EXPECT_GE(program.TakeErrors("Exception catch"), 2);
    program.Kill();
    Restart();
    EXPECT_EQ(Save().GetDollars(), 106);
    program.TakeErrors("Exception catch"); // The start's own saves may have met the broken slot too.

    // When no slot can be written, the last good file stays in charge.
    const int index = LastIndex();
    // A slot is written by way of a .part file beside it, so a folder of that name blocks the slot
    // while its last good content stays readable.
    for (int slot = 0; slot < 4; ++slot)
        base::CreateFolder(FileOf(slot) + ".part");
    Game().IncreaseDollars(5);
    // One save tries each of the four slots once and then gives up. The index stays on the last
    // good file, and the running game keeps its 111 dollars.
    EXPECT_EQ(program.TakeErrors("Cannot write"), 4);
    EXPECT_EQ(LastIndex(), index);
    EXPECT_EQ(Save().GetDollars(), 111);
    program.Kill();
}

TEST_F(SaveTest, WithoutASoundIndexTheNewestFileByItsStampLoadsAndNothingNewerIsOverwritten) {
    const std::string preferences = program.DataFolder() + "/preferences.json";
    const struct {
        const char* preferences; ///< None: the file is gone.
        bool newestDamaged;
        float dollars;
    } cases[] = {
        {nullptr, false, 40},
        {R"({"DataSaver.LastSaveIn)", false, 40},
        {R"({"DataSaver.LastSaveIndexKey": 9})", false, 40},
        {R"({"DataSaver.LastSaveIndexKey": -1})", false, 40},
        {R"({"DataSaver.LastSaveIndexKey": "1"})", false, 40},
        {R"({"DataSaver.LastSaveIndexKey": 4294967296})", false, 40},
        {nullptr, true, 30},
    };
    // Written in the order 2, 3, 0, 1.
    const std::pair<int, float> files[] = {{2, 10}, {3, 20}, {0, 30}, {1, 40}};
    std::map<int, std::string> texts;
    // The stamps follow the dollars, from 10000 for file 2 up to 40000 for file 1, so the balance
    // after loading tells which file was chosen.
    for (const auto& [index, dollars] : files)
        texts[index] = Stamped(dollars, std::int64_t(dollars) * 1000).Export();
    // 9 and -1 name no slot, and "1" is text rather than a number. 4294967296 is 2 to the power of
    // 32, which cut down to 32 bits would be 0, a valid slot. That slot holds $30, so the expected
    // 40 would show the mistake.
    for (const auto& c : cases) {
        program.Kill();
        for (const auto& [index, text] : texts)
            base::ReplaceFile(FileOf(index), text);
        if (c.newestDamaged)
            base::ReplaceFile(FileOf(1), "{");
        // Files and preferences are both changed while the program is down, so that the start
        // finds the finished state.
        std::filesystem::remove(preferences);
        if (c.preferences)
            base::ReplaceFile(preferences, c.preferences);
        program.Restart();
        const std::string label = c.preferences ? c.preferences : "none";
        ASSERT_TRUE(program.StepUntil([] { return Save().IsDataLoaded(); }));
        EXPECT_EQ(Save().GetDollars(), c.dollars) << label;

        // The save goes to the file after the one loaded; every other sound file stays as it was.
        Save().IncreaseDollars(1);
        // File 1 was loaded, so the save goes to 2, the oldest. With 1 damaged, 0 was loaded and
        // the save takes the place of the damaged file.
        const int replaced = c.newestDamaged ? 1 : 2;
        for (const auto& [index, text] : texts) {
            if (index != replaced && !(c.newestDamaged && index == 1)) {
                EXPECT_EQ(base::ReadFile(FileOf(index)), text) << label << " " << index;
            }
        }
        // Killed right after the save, so the next start must find the new file without the help
        // of an orderly exit.
        program.Kill();
        program.Restart();
        ASSERT_TRUE(program.StepUntil([] { return Save().IsDataLoaded(); }));
        EXPECT_EQ(Save().GetDollars(), c.dollars + 1) << label;
    }
    // Only the text that breaks off counts as unreadable. The other bad values are valid JSON, and
    // a missing file is no error.
    EXPECT_EQ(program.TakeErrors("The preferences cannot be read"), 1);
    EXPECT_EQ(program.TakeErrors("Exception catch"), 1);
}

TEST_F(SaveTest, PreferencesThatCouldNotBeWrittenForAWhileNeverRollThePlayerBack) {
    Play(Veteran(1000));
    program.StepSeconds(1);
    const std::string preferences = program.DataFolder() + "/preferences.json";
    // This copy of the preferences names the slot in use before the next save, so it is out of
    // date once the dollars go up.
    const std::string stale = base::ReadFile(preferences);
    std::filesystem::remove(preferences);
    // A folder in place of the file makes writing the preferences fail while the slots can still
    // be written.
    base::CreateFolder(preferences);
    Game().IncreaseDollars(50'000);
    program.StepSeconds(10);
    program.Quit();
    // Once when the trouble began and once at the end, with the count.
    EXPECT_EQ(program.TakeErrors("preferences"), 2);

    std::filesystem::remove_all(preferences);
    base::ReplaceFile(preferences, stale);
    // Signed out of the cloud, whose copy would otherwise make up for the files.
    base::ReplaceFile(program.DataFolder() + "/device/settings.json", R"({"cloud": {"signedIn": false}})");
    // Every start writes; none may replace the newest file with an older one.
    for (int start = 0; start < 4; ++start) {
        Restart();
        EXPECT_EQ(Save().GetDollars(), 51'000) << start;
        program.Kill();
    }
}

TEST_F(SaveTest, ASaveMadeAfterTheClockWentBackAnHourIsStillTheNewest) {
    // Looked up at each call and not kept, as the program is started anew for every case.
    const auto cloud = []() -> standins::CloudStandIn& {
        return dynamic_cast<standins::CloudStandIn&>(platform::Installed<platform::ICloudStorage>::Get());
    };
    const struct {
        const char* label;
        bool preferencesLost; ///< Else the cloud keeps the copy from before the clock went back.
    } cases[] = {{"the files' stamps", true}, {"the cloud copy's stamp", false}};
    for (const auto& c : cases) {
        program.Kill();
        std::filesystem::remove_all(program.DataFolder());
        program.Restart();
        Play(Veteran(100));
        program.StepSeconds(1);
        Game().IncreaseDollars(1);
        program.StepSeconds(1);
        // In the second case the cloud refuses the last save and keeps the one with 101 dollars,
        // whose calendar time is an hour later.
        cloud().settings.failing = !c.preferencesLost;
        // The save with 102 dollars is now made at an earlier calendar time than the one with 101.
        // If its stamp were simply that time, the older save would look newer.
        program.Clock().MoveCalendar(-TimeSpan::FromHours(1).ticks);
        Game().IncreaseDollars(1);
        program.StepSeconds(1);
        program.Kill();
        // Without preferences and cloud copy, the stamps in the files are all that is left to
        // choose by.
        if (c.preferencesLost) {
            std::filesystem::remove(program.DataFolder() + "/preferences.json");
            std::filesystem::remove(program.DataFolder() + "/device/cloud.json");
        }
        Restart();
        EXPECT_EQ(Save().GetDollars(), 102) << c.label;
    }
}

TEST_F(SaveTest, AFileWithADamagedCountOfSavesGoesByItsStampAndTheNewerFileStays) {
    // File 1 was written before file 2, and the preferences, which could not follow, still name file 1.
    const struct {
        int older, newer;
        int errors; ///< For a count past what the file's number can be brought down to.
    } cases[] = {{2'147'483'647, 10, 1}, {1'000'000'000, 10, 0}, {9, 2'147'483'647, 1}};
    // File 2 has the later stamp and must load in each case. A count of 1'000'000'000 is within
    // the limit and gives no error, but it is not believed either, so it does not beat the 10 in
    // file 2.
    for (const auto& c : cases) {
        program.Kill();
        std::filesystem::remove_all(program.DataFolder());
        program.Restart();
        base::ReplaceFile(FileOf(1), Stamped(1, 1000, c.older).Export());
        base::ReplaceFile(FileOf(2), Stamped(2, 2000, c.newer).Export());
        // The index points at file 1, so a start that relied on it alone would load $1.
        engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, 1);
        WaitForGame();
        const std::string label = fmt::format("{} then {}", c.older, c.newer);
        EXPECT_EQ(Save().GetDollars(), 2) << label;
        EXPECT_EQ(program.TakeErrors("PlayerData/Player/SaveCount"), c.errors) << label;

        // The saves go on counting from the sound count, and the next start finds the newest of them.
        Save().IncreaseDollars(1);
        // Going on from the damaged count is ruled out: adding one to 2'147'483'647 would not even
        // fit in an int.
        const base::Json written = base::Json::Parse(base::ReadFile(FileOf(LastIndex())));
        EXPECT_LT(written["PlayerData"]["Player"]["SaveCount"]["int"].AsInteger(), 1'000'000'000) << label;
        program.Kill();
        Restart();
        EXPECT_EQ(Save().GetDollars(), 3) << label;
    }
}

TEST_F(SaveTest, NumbersThatSizeWorkAreBoundedOnLoadWithOneErrorEach) {
    const struct {
        std::vector<std::string> path; ///< In the file's JSON.
        std::int64_t saved;
        std::int64_t read;
    } cases[] = {
        {{"Orders", "OrdersList", "Order_0", "CartEntry", "amount"}, 100'000, 999},
        {{"PlayerData", "Player", "Checkouts", "int"}, 2'147'483'647, 1'000'000'000},
        {{"PlayerData", "Player", "Premium", "int"}, -2'147'483'648, -1'000'000'000},
        {{"Cardboxes", "Cardboxes", "Cardbox_1", "CardboxRecord", "ProductsNumber"}, 100'000, 12}, // What fits.
        {{"Shelves", "Shelves", "ShelvesNumber", "int"}, 2'147'483'647, 1'000'000},
        {{"PlayerData", "Player", "StoreLevelData", "StoreLevelRecord", "Exp"}, 2'147'483'647, 10'000},
        {{"PlayerData", "Player", "DayTime", "float"}, -1'000'000'000'000'000, 0}, // The day could never end.
    };
    // Each case gets its own copy of this save, so just one value is out of bounds at a time.
    const base::Json busy = base::Json::Parse(Busy().Export());
    // Walks down the path and returns the place itself, which serves both to set the value before
    // loading and to read it from the file written afterwards.
    const auto place = [](base::Json& json, const std::vector<std::string>& path) -> base::Json& {
        base::Json* at = &json;
        for (const std::string& step : path) {
            if (at->IsNull()) // A value that the save does not hold yet.
                *at = base::Json(base::Json::Object{});
            at = &at->AsObject()[step];
        }
        return *at;
    };
    for (const auto& c : cases) {
        program.Kill();
        std::filesystem::remove_all(program.DataFolder() + "/files");
        // With the old slots gone, file 0 is the only one on disk that can be loaded.
        base::CreateFolder(program.DataFolder() + "/files");
        base::Json save = busy;
        place(save, c.path) = c.saved;
        base::ReplaceFile(FileOf(0), save.Dump());
        program.Restart();
        WaitForGame();
        // The error names the file and the first three steps of the path, such as
        // supermarket_save: Orders/OrdersList/Order_0.
        const std::string field = fmt::format("supermarket_save: {}/{}/{}", c.path[0], c.path[1], c.path[2]);
        EXPECT_EQ(program.TakeErrors(field), 1) << field;

        // Saving again shows the value that the game really took over: an amount of 100'000 comes
        // back as 999.
        Save().SaveData(false);
        base::Json written = base::Json::Parse(base::ReadFile(FileOf(LastIndex())));
        EXPECT_EQ(place(written, c.path).AsInteger(), c.read) << field;
    }
}

TEST_F(SaveTest, AtMostAThousandUnitsComeBackFromCustomersOfADamagedFile) {
    // Counts the units of product 1 in the warehouse and on the cupboards' shelves, the places
    // where returned goods are looked for.
    const auto apples = [] {
        int count = 0;
        for (const auto& stock : Save().GetWarehouseProducts())
            count += stock->ProductId == 1 ? stock->ProductCount : 0;
        for (const Ref<Cupboard>& cupboard : Environment::Instance()->GetSupermarket()->GetCupboards()) {
            for (const Ref<Shelf>& shelf : cupboard->Shelves())
                count += int(std::ranges::count(shelf->Products(), 1, [](const Ref<ShopProduct>& unit) {
                    return unit->GetProductData()->ProductId();
                }));
        }
        return count;
    };
    Play();
    const int before = apples();
    engine::RecordDatabase save = Veteran();
    // 100'000 units of product 1, all held by customers when the save was made.
    Put(save, "GoodsWithCustomers", std::vector<int>(100'000, 1));
    // A count far above that of the few saves made so far, so that this file also wins over the
    // copy in the cloud.
    Put(save, "SaveCount", 1'000);
    const std::string text = save.Export();
    // The slot is looked up before the kill, since the damaged save has to replace the file that
    // the next start loads first.
    const std::string newest = FileOf(LastIndex());
    program.Kill();
    base::ReplaceFile(newest, text);
    Restart();
    EXPECT_EQ(program.TakeErrors("units with customers"), 1);
    EXPECT_EQ(apples() - before, 1'000);
    // The list is emptied once the goods are back, so that another start cannot return them again.
    EXPECT_TRUE(Save().GetGoodsWithCustomers().empty());
}

TEST_F(SaveTest, ADelayedSaveCountsGameTimeFromTheLastWrite) {
    Play();
    program.StepSeconds(1);
    // Writes at once, and the wait of a delayed save is counted from here.
    Save().SaveData(false);
    const int index = LastIndex();
    program.StepSeconds(10);
    // Asks for a delayed save 10 seconds after that write. The 25 seconds with time stopped must
    // not count, although 10 + 25 would already be past the wait.
    Save().SaveBlots({}, false);
    GameTimeManager::Instance()->AddTimeScaleModifier(this, 0);
    program.StepSeconds(25);
    GameTimeManager::Instance()->RemoveTimeScaleModifier(this);
    program.StepSeconds(19.5);
    // Game time since the last write is 10 + 19.5 = 29.5 seconds, still short of the 30 after
    // which it is due. One more second brings the write, into the next slot.
    EXPECT_EQ(LastIndex(), index);
    program.StepSeconds(1);
    EXPECT_EQ(LastIndex(), (index + 1) % 4);
}

TEST_F(SaveTest, LosingFocusWhileLoadingDoesNotEmptyTheWorld) {
    base::ReplaceFile(FileOf(0), Busy().Export());
    ASSERT_TRUE(program.StepUntil([] { return Save().IsDataLoaded(); }));
    // The data is loaded but the game is not yet initialized. A save made now from the unfinished
    // world would hold no boxes and no order.
    program.SetFocus(false);
    program.Kill();
    Restart();
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), 3u);
    EXPECT_NEAR(OrderTime(), 700, 3);
}

TEST_F(SaveTest, TimeAwayShortensOrdersOnce) {
    Play(Busy());
    // The last absence has no length. If time away were counted from anything but the latest loss
    // of focus, the 600 seconds would be taken off a second time. Taken off once, they leave about
    // 100 of the 700.
    for (const double secondsAway : {1.5, 600.0, 0.0}) {
        program.SetFocus(false);
        program.Clock().MoveCalendar(TimeSpan::FromSeconds(secondsAway).ticks);
        program.SetFocus(true);
    }
    EXPECT_NEAR(OrderTime(), 100, 1.2f);
}

TEST_F(SaveTest, ASaveStampedByAClockThatRanAheadStillLetsAbsencesShortenOrders) {
    engine::RecordDatabase save = Busy();
    // The save claims to come from an hour ahead. After 600 seconds away the clock is still 3000
    // behind that stamp, so an absence measured from it would never shorten the order.
    Put(save, "SAVE_INFO", SaveInfoRecord{DateTime::Now() + TimeSpan::FromSeconds(3600)});
    Play(save);
    program.SetFocus(false);
    program.Clock().MoveCalendar(TimeSpan::FromSeconds(600).ticks);
    program.SetFocus(true);
    EXPECT_NEAR(OrderTime(), 100, 1.2f);
}

TEST_F(SaveTest, ANewGameKeepsNothingOfTheOldOne) {
    // Boxes in the street, an order under way and a later day: each would show if something of the
    // old game came through.
    engine::RecordDatabase save = Busy();
    Put(save, "DayNumber", 4);
    Play(save);
    program.StepSeconds(3);
    Game().NewGame();
    // The system may take the focus away once more before the game has gone.
    program.SetFocus(false);
    Restart();
    // The old save was past the welcome, so seeing it again shows that the count of runs began
    // anew too.
    EXPECT_TRUE(program.Sees("WelcomeScreen/confirm"));
    EXPECT_EQ(Save().GetDayNumber(), 0);
    // Only the starter box of a new game, in the store and not in the street.
    ASSERT_EQ(Environment::Instance()->GetAllCardboxes().size(), 1u);
    EXPECT_GT(Environment::Instance()->GetAllCardboxes().front()->Object().Position().z, 0);
    EXPECT_TRUE(OrdersManager::Instance()->Orders().empty());
}

TEST_F(SaveTest, PricesAreReadWithEitherSeparatorAndSongsKeepTheSelection) {
    engine::RecordDatabase save = Veteran();
    // Prices are stored as text. A comma is read like a point, so "1,79" gives 1.79, and text that
    // is no number gives 0.
    Put(save, "ProductPrices", base::OrderedMap<std::string, std::string>{{"1", "1,79"}, {"2", "what"}});
    Play(save);
    Save().SetProductPrice(3, 0.1f);
    StoreMusicManager::Instance()->Play("neon_aisles", true);
    // Unlocked after it was selected, and unlocking must leave that selection alone.
    StoreMusicManager::Instance()->Unlock("neon_aisles");
    Restart();
    EXPECT_EQ(Save().GetProductPrice(1), 1.79f);
    EXPECT_EQ(Save().GetProductPrice(2), 0);
    // Compared exactly, so the stored text must bring back the very same float.
    EXPECT_EQ(Save().GetProductPrice(3), 0.1f);
    EXPECT_EQ(StoreMusicManager::Instance()->SelectedSongID(), "neon_aisles");
    EXPECT_TRUE(StoreMusicManager::Instance()->IsSongUnlocked("neon_aisles"));
}

TEST_F(SaveTest, ACupboardIsWrittenFurnitureFieldsFirstAndOlderSavesStillRead) {
    engine::RecordDatabase save;
    ShelfRecord shelf;
    shelf.FurnitureIndex = 2;
    shelf.FurnitureTypeId = 7;
    shelf.FurnitureRotation = {0, 90, 0};
    shelf.AddProduct(1, 12, 0);
    save.Add({"Shelves", "Shelves", "Shelf_2"}, std::make_shared<ShelfRecord>(shelf));
    // Compared as text, because the order of the fields is what matters here and a comparison of
    // values would not show it.
    EXPECT_THAT(save.Export(),
                testing::HasSubstr(R"({"ShelfRecord":{"FurnitureIndex":2,"FurnitureTypeId":7,)"
                                   R"("FurniturePosition":[0,0,0],"FurnitureRotation":[0,90,0],)"
                                   R"("Products":[{"productDataId":1,"productCount":12,"shelfIndex":0}]})"));

    // Earlier saves put the rows of products first.
    engine::RecordDatabase old;
    old.Import(R"({"Shelves":{"Shelves":{"Shelf_2":{"ShelfRecord":{"Products":[{"productDataId":1,"productCount":12,)"
               R"("shelfIndex":0}],"FurnitureIndex":2,"FurnitureTypeId":7,"FurniturePosition":[0,0,0],)"
               R"("FurnitureRotation":[0,90,0]}}}}})");
    // Fields are read by name in whatever order they come, and writing puts them in the one fixed
    // order, so both saves end as the same text.
    EXPECT_EQ(old.Export(), save.Export());
}

} // namespace
} // namespace game
