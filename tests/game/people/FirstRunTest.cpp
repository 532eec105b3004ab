#include "tests/game/people/FirstRunTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/ui/Widget.h"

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
    EXPECT_EQ(Save().GetDayNumber(), 1);

    // The last goal takes some days to save up for.
    ReachLevel(3);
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
    ExpectStep(1);
}

TEST_F(FirstRunTest, ATapWhereTheLessonSaysToLookLeavesTheSignClosed) {
    NameTheStore();
    const Vec3 sign =
        engine::Camera::Main()->WorldToScreen(Find("OpenSign")->Get<engine::Collider>()->WorldShape().center);
    ASSERT_TRUE(engine::Scene::Find("ControlsTutorialScreen/look")
                    ->Get<engine::Widget>()
                    ->ScreenRect()
                    .Contains({sign.x, sign.y}))
        << "under the lesson's hand for looking round";
    program.TapAt({sign.x, sign.y});
    program.StepSeconds(1);
    EXPECT_FALSE(Building().IsOpen());
    ASSERT_NO_FATAL_FAILURE(LearnTheControls());
    EXPECT_FALSE(Building().IsOpen());
}

TEST_F(FirstRunTest, TheStarterBoxLiesAheadHoweverLongTheLessonWalks) {
    // Where the screen shows a point, and whether it lies ahead within the screen's width, so that at most a look
    // down brings it into view.
    const auto seen = [](Vec3 point) {
        const Vec3 pixel = engine::Camera::Main()->WorldToScreen(point);
        const bool ahead = pixel.z > 0 && pixel.x > 0 && pixel.x < float(engine::Application::ScreenWidth());
        return std::pair{ahead, ahead && pixel.y > 0 && pixel.y < float(engine::Application::ScreenHeight())};
    };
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
        GameManager::Instance()->NewGame();
        Restart();
        const std::string walk = fmt::format("{} s of walking", c.walkSeconds);
        NameTheStore();
        ASSERT_EQ(World().GetAllCardboxes().size(), 1u) << walk;
        EXPECT_EQ(box(), std::pair(true, true)) << walk << ": seen from the start";
        LearnTheControls(c.walkSeconds, c.lookPixels);
        ASSERT_EQ(World().GetAllCardboxes().size(), 1u) << walk;
        EXPECT_EQ(box(), std::pair(true, c.inView)) << walk;
    }
}

using TutorialTest = PeopleTest;

TEST_F(TutorialTest, ResumingPassesOverWhatIsDoneOrCannotBeDone) {
    Save().SetTutorialStep(8);
    Restart();
    EXPECT_EQ(Save().GetTutorialStep(), 10) << "The shelves offer apples.";

    Save().SetTutorialStep(15);
    Save().SetLicenseUnlocked(1);
    Restart();
    EXPECT_EQ(Save().GetTutorialStep(), 16);

    Save().SetTutorialStep(5);
    Building().RemoveFurniture(Crates());
    TutorialManager::Instance()->ShowTutorial();
    EXPECT_EQ(Save().GetTutorialStep(), 8) << "There are neither crates nor goods.";
}

TEST_F(TutorialTest, AStepWithNothingToTapDoesNotStall) {
    HoldBox(Product(Apples));
    Save().SetTutorialStep(0);
    TutorialManager::Instance()->ShowTutorial();
    EXPECT_EQ(Save().GetTutorialStep(), 1);
}

} // namespace game
