/*
 * Buys store services by id and checks what each does to the world, the save and the day clock.
 * The purchase is made through the services manager, and its effect is then read from the scene
 * and the save, after a restart too where it has to last.
 */
#include "game/core/clock/GameTimeManager.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/store/upkeep/BlotsSpawner.h"
#include "game/store/upkeep/FireSprinklersController.h"
#include "game/store/upkeep/TrashSpawner.h"
#include "tests/game/stock/StockTest.h"

namespace game {
namespace {

class Services : public StockTest {
protected:
    static StoreServicesManager& Manager() { return *StoreServicesManager::Instance(); }
    static void Buy(std::string_view id) { Manager().RunService(Manager().GetByID(id)); }
    static bool Runs(std::string_view id) { return Manager().IsServiceActive(*Manager().GetByID(id)); }
    static bool HasLoudspeakers() { return engine::Scene::Find("Loudspeaker0")->IsActive(); }
};

TEST_F(Services, InstantOnesTidyUpAndCanBeBoughtAgain) {
    const Ref<CardboxGeneral> empty = DropBox(*Product(Bread), 0, {-2, 0, -3});
    const Ref<CardboxGeneral> full = DropBox(*Product(Bread), 1, {2, 0, -3});
    const Ref<CardboxGeneral> carried = DropBox(*Product(Bread), 0, {0, 0, -2});
    carried->Grab(true);
    ASSERT_TRUE(World().GetBlotsSpawner()->TrySpawnBlot());
    World().GetTrashSpawner()->SpawnTrash();

    Buy("garbage");
    Buy("cleaning");
    // No frame has run since the purchases, so buying itself must update the save. Of three boxes,
    // only the empty one on the floor goes: 3 - 1 = 2.
    EXPECT_EQ(Save().LoadCardboxes().size(), 2u);
    program.StepSeconds(1);
    EXPECT_TRUE(!empty && full && carried);
    EXPECT_EQ(World().GetBlotsSpawner()->SpawnedBlotsCount() + World().GetTrashSpawner()->SpawnedTrashCount(), 0);
    EXPECT_TRUE(Manager().CanRunService(*Manager().GetByID("cleaning")));
}

TEST_F(Services, ATimedOneOutlastsARestartAndEndsOnTheDayClock) {
    Building().SetOpen(true); // Else the first day's clock waits at opening time.
    program.StepSeconds(2);
    const float bought = GameTimeManager::Instance()->CurrentTime();
    Buy("music");
    Buy("hiring");
    EXPECT_EQ(Manager().GetServiceTimeLeft(*Manager().GetByID("music")), GameTimeSpan(7, 0));
    Restart();
    EXPECT_TRUE(HasLoudspeakers());

    // Seven day changes are not enough to end the service. It runs until the clock passes the time
    // of day at which it was bought, which bought + 1 does.
    for (int day = 0; day < 7; ++day)
        GameTimeManager::Instance()->HandleNextDay();
    program.Step();
    EXPECT_TRUE(Runs("music"));
    GameTimeManager::Instance()->SetCurrentTime(bought + 1);
    program.Step();
    EXPECT_FALSE(Runs("music") || HasLoudspeakers());

    Restart();
    EXPECT_FALSE(Runs("music"));
    // Bought just after the music, yet still running: not every service ends after seven days.
    EXPECT_TRUE(Runs("hiring"));
}

TEST_F(Services, FireProtectionPutsOutWhatBurns) {
    const Ref<Cupboard> cupboard = Building().GetCupboards().front();
    cupboard->SetOnFire();
    Buy("fire");
    // Checked without a step in between, so the fire must be out when the purchase returns.
    EXPECT_FALSE(cupboard->IsBurning());
    EXPECT_TRUE(Building().FireSprinklers()->AreEnabled());
}

TEST_F(Services, RecordsThatCannotRunAreDroppedAtStartUp) {
    Records<ActiveStoreServiceRecord> records;
    for (const char* id : {"gone", "cleaning", "music"})
        records.push_back(std::make_shared<ActiveStoreServiceRecord>(ActiveStoreServiceRecord{id, {}, {}}));
    Save().SaveActiveStoreServices(records, true);
    Restart();

    // Three records went in and two are reported, yet the list ends up empty: one is dropped
    // without this error.
    EXPECT_EQ(program.TakeErrors("Removing entry from active store services"), 2);
    EXPECT_TRUE(Save().LoadActiveStoreServices().empty());
    EXPECT_FALSE(HasLoudspeakers());
}

} // namespace
} // namespace game
