/*
 * Plays the shop through simulated touches and checks what the player's hands, eyes and feet do in
 * return. A typical test places the player, aims the camera at a target, steps the program so that
 * the focus can follow, then taps and waits for the result. State is read back from the game's
 * singletons and from the screens on show. The last two tests load a separate character scene and
 * need none of the shop's setup.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/content/StoreItemsManager.h"
#include "game/store/checkout/PriceLabel.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/player/PlayerInputSystem.h"
#include "game/store/tools/Tool.h"
#include "game/store/upkeep/BlotsSpawner.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

struct InteractionTest : CoreTest {
    // Centre of the 1280 by 720 screen, so a tap here lands on whatever the camera was last aimed
    // at.
    static constexpr Vec2 Middle{640, 360};

    InteractionTest() {
        Play();
        program.StepSeconds(1);
        Named("Player").SetPosition({-1, 0, 2});
    }

    static SceneObject& Named(std::string_view path) { return *engine::Scene::Find(path); }
    static InteractionSystem& Hands() { return *InteractionSystem::Instance(); }
    static Cupboard& Crates() { return *Environment::Instance()->GetSupermarket()->GetCupboards().at(0); }
    static const StoreItemData& Item(StoreItemType type) {
        return *StoreItemsManager::Instance()->Items().at(int(type));
    }
    static int Uses(StoreItemType type) { return StoreItemsManager::Instance()->GetUsagesAmount(Item(type)); }

    // The two steps between aiming and tapping let the focus settle on the new target; the wait
    // afterwards gives the action time to finish.
    void Use(const SceneObject& object, double thenWait = 0.5) {
        program.AimAt(object);
        program.Step(2);
        program.TapAt(Middle);
        program.StepSeconds(thenWait);
    }
};

TEST_F(InteractionTest, TheMopsLastUseClearsABlotPutsItBackAndLocksIt) {
    // Leaves exactly one use, so that the next one spent is the last.
    while (Uses(StoreItemType::Mop) > 1)
        StoreItemsManager::Instance()->Consume(Item(StoreItemType::Mop));
    BlotsSpawner& blots = *Environment::Instance()->GetBlotsSpawner();
    blots.Restore({std::make_shared<BlotRecord>(BlotRecord{{0, 0, 3.5f}})});
    const Vec3 rest = Named("Mop").Position();
    Use(Named("Mop"));

    program.AimAt({0, 0, 3.5f});
    // Clearing the blot takes all five wipes. The count is still 1 at the start of each, so the
    // use is charged for the finished blot and not for each wipe.
    for (int wipe = 0; wipe < 5; ++wipe) {
        EXPECT_EQ(Uses(StoreItemType::Mop), 1);
        program.TapAt(Middle);
        program.StepSeconds(1.2);
    }
    EXPECT_EQ(blots.SpawnedBlotsCount(), 0);
    EXPECT_FALSE(Hands().CurrentGrabbedObject());
    EXPECT_LT(Distance(Named("Mop").Position(), rest), 1e-3f);

    // With no uses left, a tap on the mop opens the shop instead of picking it up. Adding uses
    // unlocks it again.
    Use(Named("Mop"));
    EXPECT_TRUE(program.Sees("ShopScreen"));
    StoreItemsManager::Instance()->Add(Item(StoreItemType::Mop), 10);
    EXPECT_FALSE(Named("Mop").Get<Tool>()->IsLocked());
}

TEST_F(InteractionTest, PuttingTheExtinguisherBackMidSprayChargesOnceAndLeavesPricesTappable) {
    Crates().SpawnOnShelv(ProductManager::Instance()->GetProductData(1), 0, 3);
    Named("Player").SetPosition({-2.6f, 0, 2.2f});
    Use(Named("FireExtinguisher"));
    Crates().SetOnFire();
    Use(Crates().Shelves().at(1)->Object());
    EXPECT_FALSE(Crates().IsBurning());

    program.Tap("action");
    // Three seconds leave time for a spray that kept running after the extinguisher was put back
    // to charge a second use.
    program.StepSeconds(3);
    EXPECT_EQ(Uses(StoreItemType::FireExtinguisher), 4);
    Use(Crates().Object().GetInChildren<PriceLabel>()->Object());
    EXPECT_TRUE(program.Sees("EditPriceScreen"));
}

TEST_F(InteractionTest, OnlyAStillLongPressOutsideTheRegisterMovesFurniture) {
    const Ref<SceneObject> shelf = Crates().Shelves().at(0)->Object();
    program.AimAt(*shelf);
    // Two presses that must not grab: one is still but too short at 1.2 seconds, the other lasts 2
    // seconds but slides 20 pixels.
    program.TapAt(Middle, 1.2);
    program.Drag(Middle, Middle + Vec2{20, 0}, 2);
    EXPECT_FALSE(Hands().CurrentGrabbedObject());

    program.AimAt(Named("Checkouts/Checkout").Position() + Vec3::Up * 0.6f);
    program.TapAt(Middle);
    program.StepSeconds(3);
    // Without a checkout in use, the next check would not show that the register is what prevents
    // the grab.
    ASSERT_TRUE(Hands().CurrentCheckout());
    Hands().HandleLongClicked(Crates());
    EXPECT_FALSE(Hands().CurrentGrabbedObject());
    program.Tap("action");
    program.StepSeconds(2);

    Named("Player").SetPosition({-1, 0, 2});
    program.AimAt(*shelf);
    // The same press held for 1.7 seconds is long enough. It lands on a shelf, yet what ends up in
    // the hands is the whole cupboard.
    program.TapAt(Middle, 1.7);
    EXPECT_EQ(Hands().CurrentGrabbedObject(), Ref(Crates()));
}

TEST_F(InteractionTest, AWallHidesWhatIsBehindIt) {
    program.AimAt(Named("Desk/Computer"));
    program.Step(2);
    EXPECT_TRUE(Hands().Focus());
    program.AimAt(Vec3{0, 5, 2});

    Named("Player").SetPosition({-8, 0, 1.5f});
    program.AimAt(Named("Desk/Computer"));
    program.Step(2);
    // Compares with the computer instead of expecting no focus, since something on the near side
    // of the wall may hold it.
    EXPECT_NE(Hands().Focus(), Named("Desk/Computer").Get<Interactable>());
}

TEST_F(InteractionTest, TheSignAndTheComputerAnswerATapOnThemFromWhereOneStandsButNeverThroughAWall) {
    const auto storeOpen = [] { return Environment::Instance()->IsSupermarketOpen(); };
    const auto computerOpen = [&] { return program.Sees("ShopScreen"); };
    // Each row gives a place to stand and a point to look at that keeps the target in view but out
    // of the focus, so the tap has to find it by its own pixel.
    const struct {
        const char* what;
        const char* target;
        Vec3 stand, lookAt;
        bool answers;
    } taps[] = {
        {"the sign from inside", "OpenSign", {2.5f, 0, 2.1f}, {1.2f, 1.2f, 0.2f}, true},
        {"the sign from the pavement", "OpenSign", {2.5f, 0, -2.1f}, {1.4f, 1.4f, -0.4f}, true},
        {"the computer from across the room", "Desk/Computer", {-3, 0, 1.2f}, {-5.8f, 1.8f, 3}, true},
        {"the computer through the window", "Desk/Computer", {-3, 0, -1.2f}, {-3.9f, 1.9f, 0}, false},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.what);
        const SceneObject& target = Named(tap.target);
        Named("Player").SetPosition(tap.stand);
        program.AimAt(tap.lookAt);
        program.Step(2);
        ASSERT_FALSE(Hands().Focus()) << "the aim is off it";
        // Computed anew on each call, because the target's pixel moves whenever the camera turns.
        const auto onScreen = [&] {
            const Vec3 pixel =
                engine::Camera::Main()->WorldToScreen(target.Get<engine::Collider>()->WorldShape().center);
            return Vec2{pixel.x, pixel.y};
        };
        const Vec2 pixel = onScreen();
        // Being in view matters most for the row that expects no answer: it must fail because of
        // the wall, not because the tap missed the screen.
        ASSERT_TRUE((base::Rect{{0, 0}, {1280, 720}}.Contains(pixel))) << "it is in view";
        const bool wasOpen = storeOpen();

        // A look drag that starts on it is not a tap.
        program.Drag(pixel, pixel + Vec2{150, 0}, 0.3);
        program.StepSeconds(0.5);
        EXPECT_EQ(storeOpen(), wasOpen);
        EXPECT_FALSE(computerOpen());

        // The drag has turned the camera, so the aim is restored before the real tap.
        program.AimAt(tap.lookAt);
        program.Step(2);
        program.TapAt(onScreen());
        program.StepSeconds(0.5);
        // The sign toggles, so its answer is a change from the state before the tap, whichever
        // that was; the computer's answer is an open screen.
        const bool answered = target.Name() == "OpenSign" ? storeOpen() != wasOpen : computerOpen();
        EXPECT_EQ(answered, tap.answers);
        // An open shop screen would spoil the next row, which begins by expecting it closed.
        if (computerOpen())
            program.Tap("ShopScreen/close");
    }
}

TEST_F(InteractionTest, TwoThumbsWalkAndLookInEitherLayout) {
    for (const bool dragToLook : {true, false}) {
        PlayerInputSystem::Instance()->ChangeControllerType(dragToLook);
        Named("Player").SetPose({0, 0, 1}, {});
        program.Step();
        program.Press({200, 200}, 0);
        program.Press({1000, 200}, 1);
        // Over 30 moves the left thumb goes up by 150 pixels to walk and the right one goes 120
        // pixels sideways to look, both held down at the same time.
        for (float step = 1; step <= 30; ++step) {
            program.Move({200, 200 + 5 * step}, 0);
            program.Move({1000 + 4 * step, 200}, 1);
        }
        program.Release(0);
        program.Release(1);
        program.Step(2);
        const Vec3 stopped = Named("Player").Position();
        // Ten further steps after the release must leave the position exactly the same, so no
        // walking input may linger.
        program.Step(10);
        EXPECT_GT(stopped.z, 2) << dragToLook;
        EXPECT_GT(Named("Player").Forward().x, 0.2f) << dragToLook;
        EXPECT_EQ(Named("Player").Position(), stopped);
    }
}

TEST_F(InteractionTest, TheCeilingLampsComeOnWhenSomeoneWalksIn) {
    const SceneObject& lamps = Named("Supermarket/LampsLit");
    program.WalkTo(Vec3{-1, 0, 4});
    EXPECT_FALSE(lamps.IsActive());
    // The walk to z = 4 leaves the lamps off. This one ends beyond the shop front, on the side
    // where z is negative, and finds them lit.
    program.WalkTo(Vec3{0, 0, -3});
    EXPECT_TRUE(lamps.IsActive());
}

TEST(CharacterDemo, StepsThroughTheAnimationsBothWays) {
    test::Program program([] {
        app::Wire();
        engine::Scene::Load("scenes/CharacterDemo");
    });
    // Going back from the first animation wraps to the fourth, and going on from there wraps to
    // the first.
    program.Tap("previous");
    EXPECT_EQ(program.TextOf("animationName"), "[4/4] Give");
    program.Tap("next");
    EXPECT_EQ(program.TextOf("animationName"), "[1/4] Idle");
}

TEST(CharacterDemo, ADragOfOneFingerOrAHeldButtonTurnsTheCharactersRound) {
    test::Program program([] {
        app::Wire();
        engine::Scene::Load("scenes/CharacterDemo");
    });
    // Degrees from facing the camera, positive to the right.
    const auto turned = [] {
        const Vec3 forward = engine::Scene::Find("Special0")->Forward();
        // Facing the camera means looking along -z, where atan2 gives 180 and the result is 0. The
        // remainder keeps angles near the seam comparable: -130 - 180 = -310 becomes 50.
        return std::remainder(std::atan2(forward.x, forward.z) * 180 / std::numbers::pi_v<float> - 180, 360.0f);
    };
    ASSERT_NEAR(turned(), 0, 0.01f);

    program.Press({300, 300}, 0);
    program.Move({340, 300}, 0);
    // A second finger moves 200 pixels and lifts while the first is down. It must neither turn the
    // characters nor end the first drag, whose 300 to 400 gives 100 pixels, or 50 degrees.
    program.Press({900, 300}, 1);
    program.Move({1100, 300}, 1);
    program.Release(1);
    program.Move({400, 300}, 0);
    program.Step(3);
    EXPECT_NEAR(turned(), 50, 0.01f) << "Half a degree for each pixel of the first finger.";
    program.Release(0);
    // The turn stops with the finger: no swing carries on after the release.
    program.Step(3);
    EXPECT_NEAR(turned(), 50, 0.01f);

    const Vec2 button = engine::Scene::Find("turn")->Get<engine::Widget>()->ScreenRect().Center();
    program.TapAt(button, 1);
    program.Step(3);
    // One second adds 90 degrees to the 50 from the drag. The tolerance of 2 degrees allows about
    // 0.02 seconds of difference in the time held.
    EXPECT_NEAR(turned(), 140, 2) << "A quarter turn for each second that the button is held.";
}

} // namespace
} // namespace game
