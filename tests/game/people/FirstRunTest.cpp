#include "tests/game/people/FirstRunTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"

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

TEST_F(FirstRunTest, TheStarterBoxIsInViewOnceTheControlsAreLearnt) {
    NameTheStoreAndLearnTheControls();
    ASSERT_EQ(World().GetAllCardboxes().size(), 1u);
    const Vec3 box = engine::Camera::Main()->WorldToScreen(
        engine::VisibleBounds(World().GetAllCardboxes().front()->Object()).Center());
    EXPECT_GT(box.z, 0) << "in front of the eyes";
    EXPECT_THAT(box.x, testing::AllOf(testing::Gt(0), testing::Lt(engine::Application::ScreenWidth())));
    EXPECT_THAT(box.y, testing::AllOf(testing::Gt(0), testing::Lt(engine::Application::ScreenHeight())));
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
