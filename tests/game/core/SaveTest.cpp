#include "game/core/catalogue/ProductManager.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/content/StoreMusicManager.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/world/Environment.h"
#include "standins/cloud/CloudStandIn.h"
#include "tests/game/core/CoreTest.h"

#include <filesystem>

namespace game {
namespace {

struct SaveTest : CoreTest {
    void PutInCloud(const std::string& text) {
        base::ReplaceFile(program.DataFolder() + "/device/cloud.json",
                          base::Json(base::Json::Object{{"SAVE_DATA", text}}).Dump());
    }

    static engine::RecordDatabase Stamped(float dollars, std::int64_t ticks) {
        engine::RecordDatabase save = Veteran(dollars);
        Put(save, "SAVE_INFO", SaveInfoRecord{{ticks}});
        return save;
    }

    /// With three boxes in the street and one order that is 700 seconds away.
    static engine::RecordDatabase Busy() {
        engine::RecordDatabase save = Veteran();
        save.Set({"Cardboxes", "Cardboxes", "CardboxNumber"}, std::make_shared<int>(3));
        for (int index = 0; index < 3; ++index) {
            const CardboxRecord box{ProductType::StoreProduct, 1, 12, {float(index) - 3, 0.1f, -3}};
            save.Add({"Cardboxes", "Cardboxes", "Cardbox_" + ToText(index)}, std::make_shared<CardboxRecord>(box));
        }
        const auto order = std::make_shared<CartEntry>(ProductManager::Instance()->GetProductData(1), 1);
        order->SetOrderTime(700);
        save.Set({"Orders", "Orders", "CurrentOrders"}, std::make_shared<int>(1));
        save.Add({"Orders", "OrdersList", "Order_0"}, order);
        return save;
    }

    static float OrderTime() { return OrdersManager::Instance()->Orders().at(0)->RemainingOrderTime(); }
};

TEST_F(SaveTest, BrokenFilesArePassedOverNewestFirstAndTheNextSaveFollowsTheIndex) {
    base::ReplaceFile(FileOf(0), Veteran(1).Export().substr(0, 200));
    base::ReplaceFile(FileOf(3), R"({"Shelves": {}})");
    base::ReplaceFile(FileOf(2), Veteran(22).Export());
    base::ReplaceFile(FileOf(1), Veteran(11).Export());
    int loads = 0;
    DataSaver::OnDataLoaded() += [&] { ++loads; };
    ASSERT_TRUE(program.StepUntil([] { return Save().IsDataLoaded(); }));
    EXPECT_EQ(Save().GetDollars(), 22);
    EXPECT_EQ(program.TakeErrors("Exception catch"), 2);

    EXPECT_EQ(LastIndex(), 0);
    Save().IncreaseDollars(1);
    EXPECT_EQ(LastIndex(), 1);
    EXPECT_EQ(base::ReadFile(FileOf(2)), Veteran(22).Export());
    WaitForGame();
    EXPECT_EQ(loads, 1);
}

TEST_F(SaveTest, TheLaterOfFileAndCloudWinsAndABrokenCloudCopyNever) {
    const struct {
        std::string cloud;
        float dollars;
    } cases[] = {
        {Stamped(2, 999).Export(), 1},
        {Stamped(2, 1000).Export(), 2},
        {"garbage", 1},
        {R"({"PlayerData": {"Player": {"Dollars": {"text": "2"}, "SAVE_INFO": {"SaveInfoRecord": {"SaveTime": 5000}}}}})",
         1},
    };
    for (const auto& c : cases) {
        program.Kill();
        program.Restart();
        base::ReplaceFile(FileOf(0), Stamped(1, 1000).Export());
        PutInCloud(c.cloud);
        ASSERT_TRUE(program.StepUntil([] { return Save().IsDataLoaded(); }));
        EXPECT_EQ(Save().GetDollars(), c.dollars);
    }
    EXPECT_EQ(program.TakeErrors("SAVE_DATA"), 2);
}

TEST_F(SaveTest, ANewDeviceGetsItsProgressFromTheCloud) {
    Play();
    Game().IncreaseDollars(77);
    program.StepSeconds(1);
    program.Kill();
    std::filesystem::remove_all(program.DataFolder() + "/files");
    Restart();
    EXPECT_EQ(Save().GetDollars(), 177);
}

TEST_F(SaveTest, TheSaveMadeOnLeavingReachesTheCloud) {
    Play();
    program.StepSeconds(1);
    Save().SetShopName("Corner");
    program.Quit();
    std::filesystem::remove_all(program.DataFolder() + "/files");
    Restart();
    EXPECT_EQ(Save().GetShopName(), "Corner");
}

TEST_F(SaveTest, AFileWithAValueOfTheWrongKindIsPassedOver) {
    engine::RecordDatabase damaged = Veteran(1);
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
    for (const bool force : {false, false, true}) {
        Save().SaveData(force);
        program.StepSeconds(1);
    }
    EXPECT_EQ(synchronisations, 2);
}

TEST_F(SaveTest, AFailedWriteLeavesTheLastGoodFileInCharge) {
    Play();
    const int index = LastIndex();
    base::CreateFolder(FileOf((index + 1) % 4) + ".part");
    Game().IncreaseDollars(5);
    EXPECT_GE(program.TakeErrors("Cannot write"), 1);
    EXPECT_EQ(LastIndex(), index);
    EXPECT_EQ(Save().GetDollars(), 105);
    program.Kill();
}

TEST_F(SaveTest, ADelayedSaveCountsGameTimeFromTheLastWrite) {
    Play();
    program.StepSeconds(1);
    Save().SaveData(false);
    const int index = LastIndex();
    program.StepSeconds(10);
    Save().SaveBlots({}, false);
    GameTimeManager::Instance()->AddTimeScaleModifier(this, 0);
    program.StepSeconds(25);
    GameTimeManager::Instance()->RemoveTimeScaleModifier(this);
    program.StepSeconds(19.5);
    EXPECT_EQ(LastIndex(), index);
    program.StepSeconds(1);
    EXPECT_EQ(LastIndex(), (index + 1) % 4);
}

TEST_F(SaveTest, LosingFocusWhileLoadingDoesNotEmptyTheWorld) {
    base::ReplaceFile(FileOf(0), Busy().Export());
    ASSERT_TRUE(program.StepUntil([] { return Save().IsDataLoaded(); }));
    program.SetFocus(false);
    program.Kill();
    Restart();
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), 3u);
    EXPECT_NEAR(OrderTime(), 700, 3);
}

TEST_F(SaveTest, TimeAwayShortensOrdersOnce) {
    Play(Busy());
    for (const double secondsAway : {1.5, 600.0, 0.0}) {
        program.SetFocus(false);
        program.Clock().MoveCalendar(TimeSpan::FromSeconds(secondsAway).ticks);
        program.SetFocus(true);
    }
    EXPECT_NEAR(OrderTime(), 100, 1.2f);
}

TEST_F(SaveTest, ANewGameKeepsNothingOfTheOldOne) {
    engine::RecordDatabase save = Busy();
    Put(save, "DayNumber", 4);
    Play(save);
    program.StepSeconds(3);
    Game().NewGame();
    // The system may take the focus away once more before the game has gone.
    program.SetFocus(false);
    Restart();
    EXPECT_TRUE(program.Sees("WelcomeScreen/confirm"));
    EXPECT_EQ(Save().GetDayNumber(), 0);
    EXPECT_TRUE(Environment::Instance()->GetAllCardboxes().empty());
    EXPECT_TRUE(OrdersManager::Instance()->Orders().empty());
}

TEST_F(SaveTest, PricesAreReadWithEitherSeparatorAndSongsKeepTheSelection) {
    engine::RecordDatabase save = Veteran();
    Put(save, "ProductPrices", base::OrderedMap<std::string, std::string>{{"1", "1,79"}, {"2", "what"}});
    Play(save);
    Save().SetProductPrice(3, 0.1f);
    StoreMusicManager::Instance()->Play("neon_aisles", true);
    StoreMusicManager::Instance()->Unlock("neon_aisles");
    Restart();
    EXPECT_EQ(Save().GetProductPrice(1), 1.79f);
    EXPECT_EQ(Save().GetProductPrice(2), 0);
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
    EXPECT_THAT(save.Export(),
                testing::HasSubstr(R"({"ShelfRecord":{"FurnitureIndex":2,"FurnitureTypeId":7,)"
                                   R"("FurniturePosition":[0,0,0],"FurnitureRotation":[0,90,0],)"
                                   R"("Products":[{"productDataId":1,"productCount":12,"shelfIndex":0}]})"));

    // Earlier saves put the rows of products first.
    engine::RecordDatabase old;
    old.Import(R"({"Shelves":{"Shelves":{"Shelf_2":{"ShelfRecord":{"Products":[{"productDataId":1,"productCount":12,)"
               R"("shelfIndex":0}],"FurnitureIndex":2,"FurnitureTypeId":7,"FurniturePosition":[0,0,0],)"
               R"("FurnitureRotation":[0,90,0]}}}}})");
    EXPECT_EQ(old.Export(), save.Export());
}

} // namespace
} // namespace game
