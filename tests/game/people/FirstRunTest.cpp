/*
 * Plays the first-run tutorial through the running program and checks the saved step, the world
 * and the screen along the way. The longer tests are chains of fixture helpers, each taking up the
 * state the one before it left, so their order is part of the test. Others write a step number
 * into the save and let Restart or ShowTutorial work out where the tutorial resumes. A shared
 * check follows the bobbing arrow and compares its place with the thing it points at and with the
 * panels on screen.
 */
#include "tests/game/people/FirstRunTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/ui/Widget.h"
#include "game/store/orders/StoreCart.h"

namespace game {

TEST_F(FirstRunTest, TheTutorialLeadsFromTheWelcomeToTheSecondDay) {
    NameTheStoreAndLearnTheControls();
    StockTheStarterApples();
    OrderAndStockMore();
    OpenAndServe();
    GrowTheStore();
    WorkUntilTheDayEnds();
    program.Tap("DaySummaryScreen/nextDay");
    program.StepSeconds(2);
    // Days count from 0, so the second day reads 1.
    EXPECT_EQ(Save().GetDayNumber(), 1);

    // The last goal takes some days to save up for.
    ReachLevel(3);
    // The dollars go straight into the save instead of being earned over several days, and the
    // restart has the game resume from that save before the purchase.
    Save().IncreaseDollars(450);
    Restart();
    BuyOnComputer({"managementTab", "expansionsTab", "expansionsPage/buy"});
    program.StepSeconds(1);
    EXPECT_TRUE(TutorialManager::Instance()->IsTutorialFinished());
    EXPECT_FALSE(program.Sees("TutorialMessageScreen"));
}

TEST_F(FirstRunTest, APlayerWhoOnlyTouchesTheScreenGetsToTheFirstSales) {
    // The walking and looking go through the on-screen sticks from here on, never through a key or the mouse.
    program.UseTouchControls(true);
    NameTheStoreAndLearnTheControls();
    StockTheStarterApples();
    OrderAndStockMore();
    OpenAndServeOneCashAndOneCardCustomer();
    EXPECT_EQ(Save().GetCheckouts(), 2);
}

TEST_F(FirstRunTest, ARestartBringsNoSecondStarterBox) {
    NameTheStoreAndLearnTheControls();
    Restart();
    EXPECT_EQ(World().GetAllCardboxes().size(), 1u);
    Use(World().GetAllCardboxes().front()->Object());
    // Taking the box leads to step 1, which shows that the restarted tutorial still waits for this
    // box.
    ExpectStep(1);
}

TEST_F(FirstRunTest, ATapWhereTheLessonSaysToLookLeavesTheSignClosed) {
    NameTheStore();
    const Vec3 sign =
        engine::Camera::Main()->WorldToScreen(Find("OpenSign")->Get<engine::Collider>()->WorldShape().center);
    // Without this overlap the tap would miss the lesson's look area, and a closed sign afterwards
    // would prove nothing.
    ASSERT_TRUE(engine::Scene::Find("ControlsTutorialScreen/look")
                    ->Get<engine::Widget>()
                    ->ScreenRect()
                    .Contains({sign.x, sign.y}))
        << "under the lesson's hand for looking round";
    program.TapAt({sign.x, sign.y});
    program.StepSeconds(1);
    EXPECT_FALSE(Building().IsOpen());
    // A fatal failure inside a helper returns from that helper alone; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(LearnTheControls());
    EXPECT_FALSE(Building().IsOpen());
}

TEST_F(FirstRunTest, TheStarterBoxLiesAheadHoweverLongTheLessonWalks) {
    // Where the screen shows a point, and whether it lies ahead within the screen's width, so that at most a look
    // down brings it into view.
    const auto seen = [](Vec3 point) {
        // The z value tells whether the point is in front of the camera; x and y alone could look
        // valid for a point behind it.
        const Vec3 pixel = engine::Camera::Main()->WorldToScreen(point);
        const bool ahead = pixel.z > 0 && pixel.x > 0 && pixel.x < float(engine::Application::ScreenWidth());
        return std::pair{ahead, ahead && pixel.y > 0 && pixel.y < float(engine::Application::ScreenHeight())};
    };
    // Gives two answers about the box. The first raises its centre to eye height, so a box far
    // below the view still counts as ahead; the second asks whether the real centre is on screen.
    // A box at the player's feet gives true and false.
    const auto box = [&] {
        const Vec3 centre = engine::VisibleBounds(World().GetAllCardboxes().at(0)->Object()).Center();
        const Vec3 level{centre.x, engine::Camera::Main()->Object().Position().y, centre.z};
        return std::pair{seen(level).first, seen(centre).second};
    };
    const struct {
        double walkSeconds;
        float lookPixels;
        bool inView; ///< Else it lies at the feet of one who walked up to it.
    } cases[] = {{0.6, -60, true}, {2.5, 60, true}, {6, -60, false}};
    for (const auto& c : cases) {
        // Each case needs a fresh game, or the walk of the case before would decide where this one
        // starts.
        GameManager::Instance()->NewGame();
        Restart();
        const std::string walk = fmt::format("{} s of walking", c.walkSeconds);
        NameTheStore();
        // The box lambda reads the first cardbox, so the count has to hold before it is called.
        ASSERT_EQ(World().GetAllCardboxes().size(), 1u) << walk;
        EXPECT_EQ(box(), std::pair(true, true)) << walk << ": seen from the start";
        LearnTheControls(c.walkSeconds, c.lookPixels);
        ASSERT_EQ(World().GetAllCardboxes().size(), 1u) << walk;
        EXPECT_EQ(box(), std::pair(true, c.inView)) << walk;
    }
}

namespace {

// The arrow stands just over the part of the thing it points at that the player knows it by, and shows whole and clear
// of the panels once the player who stands where its step begins turns to that thing.
void ExpectArrowJustOverAndInView(test::Program& program, const char* what, const SceneObject& part) {
    SCOPED_TRACE(what);
    program.StepSeconds(0.7);
    const Ref<SceneObject> arrow = engine::Scene::Find("TutorialArrow");
    ASSERT_TRUE(arrow && arrow->IsActive());
    // The arrow bobs; this is all the room it takes.
    Bounds swept;
    // 40 steps of 0.025 s follow the arrow for one second, and the bounds grow to cover each
    // position.
    for (int frame = 0; frame < 40; ++frame) {
        program.StepSeconds(0.025);
        swept.Include(engine::VisibleBounds(*arrow));
    }
    const Bounds drawn = engine::VisibleBounds(part);
    // The lowest point of the bobbing counts: over a part whose top is at 1.0, the tip must stay
    // above 1.0 and below 1.25.
    EXPECT_GT(swept.min.y, drawn.max.y);
    EXPECT_LT(swept.min.y, drawn.max.y + 0.25f) << "the tip stands " << swept.min.y - drawn.max.y << " m over";
    // Moving the arrow's centre to the part's own mid-height leaves x and z to decide, so this
    // asks whether the arrow is above the part's footprint.
    EXPECT_TRUE(drawn.Contains(swept.Center().WithY(drawn.Center().y)));

    const Vec3 eye = engine::Camera::Main()->Object().Position();
    program.AimAt(drawn.Center());
    // The shapes run from wide, 1600x720, to nearly square, 1024x768, since both the view and the
    // panels may shift with them.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1600, 720}, std::pair{1024, 768}}) {
        program.SetScreenSize(width, height);
        program.Step(2);
        for (const Vec3 end : {swept.Center().WithY(swept.min.y), swept.Center().WithY(swept.max.y)}) {
            const Vec3 pixel = engine::Camera::Main()->WorldToScreen(end);
            const std::string seen = fmt::format("{}x{} from {:.1f} {:.1f}, at {:.0f} {:.0f}", width, height, eye.x,
                                                 eye.z, pixel.x, pixel.y);
            EXPECT_TRUE(pixel.z > 0 && pixel.x > 0 && pixel.x < float(width) && pixel.y > 0 && pixel.y < float(height))
                << seen;
            for (const char* panel :
                 {"CalendarView", "StoreLevelView", "CurrencyCounters/dollars", "CurrencyCounters/premium",
                  "TopLeftView/quests", "ActionsScreen/settings", "TutorialMessageScreen/content"}) {
                // A panel that is not showing cannot cover the arrow, and testing Sees first keeps
                // its widget from being looked up.
                EXPECT_FALSE(
                    program.Sees(panel) &&
                    engine::Scene::Find(panel)->Get<engine::Widget>()->ScreenRect().Contains({pixel.x, pixel.y}))
                    << seen << " under " << panel;
            }
        }
    }
    // Puts back the size the loop began with, as callers go on playing after the check.
    program.SetScreenSize(1280, 720);
    program.Step(2);
}

} // namespace

TEST_F(FirstRunTest, EachArrowOfTheTutorialStandsJustOverWhatItPointsAtAndInView) {
    const auto check = [&](const char* what, const SceneObject& part) {
        ExpectArrowJustOverAndInView(program, what, part);
    };
    NameTheStoreAndLearnTheControls();
    check("the starter box", World().GetAllCardboxes().front()->Object());
    Use(World().GetAllCardboxes().front()->Object());
    ExpectStep(1);
    Press(ActionType::OPEN);
    ExpectStep(2);
    check("the crates", Crates()->Object());
    EmptyBoxOnto(*Crates()->Shelves().front());
    ExpectStep(4);
    check("the computer", *Find("Desk/Computer"));
    // The starter box has to be gone before the order: the wait for a delivery ends as soon as any
    // cardbox exists, and front() must then be the new one.
    BinTheBox();
    Use(*Find("Desk/Computer"));
    ExpectStep(5);
    program.Tap("productsPage/AddToCartButton#3");
    ExpectStep(6);
    program.Tap("buyCart");
    ExpectStep(7);
    Await([&] { return !World().GetAllCardboxes().empty(); }, 200);
    program.StepSeconds(1.5);
    // Steps 8 and 9 are already behind, as the crates were stocked earlier in the test.
    ExpectStep(10);
    check("the delivered box", World().GetAllCardboxes().front()->Object());
    Use(World().GetAllCardboxes().front()->Object());
    Press(ActionType::OPEN);
    EmptyBoxOnto(*StarterCupboard(StorageType::Shelf)->Shelves()[2]);
    ExpectStep(11);
    check("the door sign", *Find("OpenSign/Closed"));
}

// A store without crates begins with the shelf; the starter box is there already.
TEST_F(FirstRunTest, WithoutCratesTheArrowLeadsToTheShelf) {
    NameTheStoreAndLearnTheControls();
    const Ref<Cupboard> crates = Crates();
    // The building's list and the scene object are cleared separately, so the reference is kept to
    // destroy the object after its removal from the list.
    Building().RemoveFurniture(crates);
    crates->Object().Destroy();
    program.Step();
    TutorialManager::Instance()->ShowTutorial();
    // With a box at hand to stock from, the missing crates lead to 9; with no goods either, the
    // resuming test below expects 8.
    ExpectStep(9);
    ExpectArrowJustOverAndInView(program, "the shelf", Building().GetCupboards().front()->Object());
}

using TutorialTest = PeopleTest;

TEST_F(TutorialTest, ResumingPassesOverWhatIsDoneOrCannotBeDone) {
    Save().SetTutorialStep(8);
    Restart();
    EXPECT_EQ(Save().GetTutorialStep(), 10) << "The shelves offer apples.";

    Save().SetTutorialStep(15);
    // With licence 1 already unlocked, step 15 has nothing left to ask for, so resuming moves on
    // to 16.
    Save().SetLicenseUnlocked(1);
    Restart();
    EXPECT_EQ(Save().GetTutorialStep(), 16);

    Save().SetTutorialStep(5);
    Building().RemoveFurniture(Crates());
    TutorialManager::Instance()->ShowTutorial();
    EXPECT_EQ(Save().GetTutorialStep(), 8) << "There are neither crates nor goods.";
}

// Once the first order is in, the arrow stands over its box wherever on the pavement it came to rest, and rests while
// the box is carried.
TEST_F(TutorialTest, TheArrowLeadsToTheDeliveredBoxAndRestsWhileItIsCarried) {
    Save().SetTutorialStep(7);
    Restart();
    // Ordering through a cart in code skips the computer's screens, which this test is not about.
    StoreCart cart;
    cart.AddToCart(Product(Bread), 1);
    cart.ConfirmNewOrders();
    Await([] { return !World().GetAllCardboxes().empty(); }, 60);
    program.StepSeconds(1);
    ASSERT_EQ(Save().GetTutorialStep(), 10);

    const Ref<CardboxGeneral> box = World().GetAllCardboxes().front();
    // A hidden arrow counts as none, so callers need a single test for both cases.
    const auto arrow = [] {
        const Ref<SceneObject> found = engine::Scene::Find("TutorialArrow");
        return found && found->IsActive() ? found : nullptr;
    };
    // Dereferences the arrow, so its presence is asserted before the first call and again after
    // the box is put down. Heights are flattened for the distance, which leaves 0.2 of sideways
    // play, and compared separately.
    const auto overTheBox = [&] {
        const Vec3 top = engine::VisibleBounds(box->Object()).Center();
        const Vec3 at = arrow()->Position();
        return Distance(at.WithY(0), top.WithY(0)) < 0.2f && at.y > engine::VisibleBounds(box->Object()).max.y;
    };
    ASSERT_TRUE(arrow());
    EXPECT_TRUE(overTheBox());
    program.StepSeconds(2);
    EXPECT_TRUE(overTheBox()) << "it keeps to the box as the box settles";

    box->Grab(true);
    program.StepSeconds(0.5);
    EXPECT_FALSE(arrow());
    Hands().LeaveGrabbed(box);
    program.StepSeconds(1);
    ASSERT_TRUE(arrow());
    EXPECT_TRUE(overTheBox());
}

TEST_F(TutorialTest, AStepWithNothingToTapDoesNotStall) {
    // Step 0 is done by taking a box, so with one already in hand it has to give way to 1 without
    // any tap.
    HoldBox(Product(Apples));
    Save().SetTutorialStep(0);
    TutorialManager::Instance()->ShowTutorial();
    EXPECT_EQ(Save().GetTutorialStep(), 1);
}

} // namespace game
