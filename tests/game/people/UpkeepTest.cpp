/*
 * Tests fires and dirt in the store. A fire is mostly lit straight on a cupboard, and its effect
 * on customers, payments and sprinklers is followed as time is stepped. The dirt tests report
 * customers as gone without sending any through the store, then count litter and blots. The base
 * fixture has paused the clock, so tests that depend on the time of day set it by hand.
 */
#include "engine/render/ParticleSystem.h"
#include "game/store/upkeep/BlotsSpawner.h"
#include "game/store/upkeep/FireManager.h"
#include "game/store/upkeep/FireSprinklersController.h"
#include "game/store/upkeep/StoreDirtController.h"
#include "game/store/upkeep/TrashSpawner.h"
#include "tests/game/people/PeopleTest.h"

namespace game {

class FireTest : public PeopleTest {
protected:
    static bool Burning() { return FireManager::Instance()->IsThereFire(); }
};

TEST_F(FireTest, EveryUnscannedUnitGoesBackWhereverItsCustomerWas) {
    // Three stages at which the fire can catch a customer: with goods already taken, at its turn
    // at the counter, and with goods laid out. Each round needs the full stock that the round
    // before has to give back.
    const std::function<bool(const StoreClient&)> moments[] = {
        [](const StoreClient& client) { return !client.BoughtProducts().empty(); },
        [](const StoreClient& client) { return Counter().GetCurrentClient() == &client; }, // Still turning.
        [](const StoreClient&) { return !Counter().CheckoutedProducts().empty(); },
    };
    for (const auto& moment : moments) {
        const Ref<StoreClient> client = Invite();
        Await([&] { return moment(*client); });
        Crates()->SetOnFire();
        // The reference turns false once the customer no longer exists, so this waits for more
        // than its setting off.
        Await([&] { return !client; });

        EXPECT_EQ(ApplesLeft(), AppleStock);
        // Counts the goods in the scene as well as those in stock, so a unit left lying somewhere
        // or made twice is noticed.
        EXPECT_EQ(engine::Scene::FindAll<ShopProduct>().size(), std::size_t(AppleStock));
        EXPECT_TRUE(Counter().CheckoutedProducts().empty());
        Crates()->ExtinguishFire();
    }
}

TEST_F(FireTest, APaymentIsCancelledForGood) {
    EnterRegister();
    // The money is touched either before the fire starts or while it burns, and neither may leave
    // the change screen open.
    for (const bool drawerOpen : {false, true}) {
        const Ref<StoreClient> client = InviteToCounter();
        ScanAll();
        if (drawerOpen)
            TouchOnScreen(Money()->Object());
        Crates()->SetOnFire();
        if (!drawerOpen)
            TouchOnScreen(Money()->Object());
        Await([&] { return !client; });

        EXPECT_FALSE(program.Sees("GiveChangeScreen/confirm"));
        // The player is still in the register, which is why the second round can go on without
        // entering it again.
        EXPECT_TRUE(Offers(ActionType::LEAVE));
        EXPECT_EQ(Save().GetCheckouts(), 0);
        Crates()->ExtinguishFire();
    }
}

TEST_F(FireTest, ItKeepsCustomersOutUntilItBurnsOut) {
    Crates()->SetOnFire();
    Building().SetOpen(true);
    // The fire burns for about two minutes: its message still stands after 119 seconds and is gone
    // after 121.
    program.StepSeconds(119);
    EXPECT_TRUE(program.Sees("CTAMessage"));
    EXPECT_FALSE(ClientManager::Instance()->HasShopingClients());
    program.StepSeconds(2);
    EXPECT_FALSE(program.Sees("CTAMessage"));
    EXPECT_TRUE(ClientManager::Instance()->HasShopingClients());
}

TEST_F(FireTest, ItGoesOutWithItsCupboard) {
    // The apples lie in the crates, so this cupboard has no goods on it when it is packed up.
    const Ref<Cupboard> empty = StarterCupboard(StorageType::Shelf);
    empty->SetOnFire();
    empty->Interaction(Hands());
    program.StepSeconds(0.5);
    Press(ActionType::PACK);
    program.StepSeconds(1);
    EXPECT_FALSE(Burning());
}

TEST_F(FireTest, SprinklersNearbyPutItOutWhileCustomersStay) {
    Building().FireSprinklers()->Show();
    Invite();
    Crates()->SetOnFire();
    // The looks at 3.9 and 4.1 seconds enclose the moment at which the sprinklers win.
    program.StepSeconds(3.9);
    EXPECT_TRUE(Burning());
    const auto sprays = Building().FireSprinklers()->Object().GetAllInChildren<engine::ParticleSystem>();
    // The first sprinkler sprays and the last does not, so a fire does not set off all of them.
    EXPECT_TRUE(sprays.front()->IsPlaying());
    EXPECT_FALSE(sprays.back()->IsPlaying());
    program.StepSeconds(0.2);
    EXPECT_FALSE(Burning());
    EXPECT_TRUE(ClientManager::Instance()->HasShopingClients());
}

TEST_F(FireTest, FromItsLevelOnItMayBreakOutOnTheDayARunStarts) {
    for (const int level : {4, 5}) {
        ReachLevel(level);
        bool burnt = false;
        // An outbreak is a matter of chance, so up to six starts are tried, with seeds 0 to 5. At
        // level 4 all six have to stay without a fire; at level 5 one fire is enough and ends the
        // loop.
        for (int run = 0; run < 6 && !burnt; ++run) {
            Building().SetOpen(false);
            program.Restart();
            Random::Seed(run);
            Await([] { return GameManager::Instance()->IsGameInitialized(); });
            // The clock is fetched after the restart because each start makes a new one, and it
            // has to be paused again as well.
            GameTimeManager& clock = *GameTimeManager::Instance();
            clock.Pause();
            // Times are in seconds of the day: the store opens at 8:00, nothing may burn one
            // second before 9:00, and the last look is at 10:00.
            clock.SetCurrentTime(28'800);
            Building().SetOpen(true);
            clock.SetCurrentTime(32'399);
            program.Step(2);
            ASSERT_FALSE(Burning());
            clock.SetCurrentTime(36'000);
            program.Step(2);
            burnt = Burning();
        }
        EXPECT_EQ(burnt, level == 5);
    }
}

class DirtTest : public PeopleTest {
protected:
    static int Blots() { return World().GetBlotsSpawner()->SpawnedBlotsCount(); }
    static int Litter() { return World().GetTrashSpawner()->SpawnedTrashCount(); }
    static float Dirt() { return StoreDirtController::Instance()->FloorDirtLevel(); }

    // Reports the departures straight to the manager, with an empty customer, so that dozens can
    // leave without a frame passing.
    static void CustomersLeave(int count) {
        for (int i = 0; i < count; ++i)
            ClientManager::Instance()->OnClientFinished({});
    }
};

TEST_F(DirtTest, ItGathersWithTheCustomersAndOutlastsARestart) {
    ReachLevel(2);
    // These fifty leave at level 2 and must not count: at level 3 it still takes ten more for the
    // first litter.
    CustomersLeave(50);
    ReachLevel(3);
    // The customers add up over the rows. Litter comes with the 10th and the 15th and stands at
    // six after 39; the 40th brings three blots and no more litter.
    const struct {
        int customers, litter, blots;
    } steps[] = {{9, 0, 0}, {1, 1, 0}, {4, 1, 0}, {1, 2, 0}, {24, 6, 0}, {1, 6, 3}};
    for (const auto& step : steps) {
        CustomersLeave(step.customers);
        EXPECT_EQ(std::pair(Litter(), Blots()), std::pair(step.litter, step.blots));
    }
    const Vec3 place = World().GetBlotsSpawner()->GetSaveData()[0]->Position;

    Restart();
    EXPECT_EQ(std::tuple(Litter(), Blots(), Dirt()), std::tuple(6, 3, 1.0f));
    EXPECT_EQ(World().GetBlotsSpawner()->GetSaveData()[0]->Position, place);
    EXPECT_TRUE(program.Sees("CTAMessage"));
}

TEST_F(DirtTest, AFloorCleanedOfEverythingStaysSoForADay) {
    ReachLevel(3);
    CustomersLeave(40);
    for (const Ref<Blot>& blot : engine::Scene::FindAll<Blot>()) {
        // A blot takes five hits, and only the fifth reports that it is gone.
        for (int hit = 1; hit <= 5; ++hit)
            EXPECT_EQ(blot->CleanHit(), hit == 5);
    }
    program.StepSeconds(1);
    // The dirt level stays at 1 although the blots are gone, because the litter still lies there;
    // it falls to 0 with the last piece below.
    EXPECT_EQ(std::pair(Blots(), Dirt()), std::pair(0, 1.0f));

    program.WalkTo({0, 0, 1});
    // Forty customers have left six pieces. The two frames after each touch let the piece go
    // before the next one is looked for.
    for (int tap = 0; tap < 6; ++tap) {
        Touch(engine::Scene::FindFirst<Trash>()->Object().Position());
        program.Step(2);
    }
    EXPECT_EQ(std::pair(Litter(), Dirt()), std::pair(0, 0.0f));
    EXPECT_FALSE(program.Sees("CTAMessage"));

    // Twenty more customers would be enough for new litter on an ordinary floor, but not on the
    // day it was cleaned. After the change of day, with the clock at 19:26:40, ten bring the first
    // piece again.
    CustomersLeave(20);
    EXPECT_EQ(Litter(), 0);
    GameTimeManager::Instance()->HandleNextDay();
    GameTimeManager::Instance()->SetCurrentTime(70'000);
    CustomersLeave(10);
    EXPECT_EQ(Litter(), 1);
}

} // namespace game
