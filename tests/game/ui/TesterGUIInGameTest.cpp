/*
 * Drives the booted game with simulated keys and touches to check an overlay that a drag gesture
 * opens. The fixture saves progress past the tutorial and restarts, so the test begins from a
 * loaded save. Movement input is then read before the overlay opens, while it shows and after it
 * closes, which ties the zero in the middle to the overlay.
 */
#include "app/wiring/Boot.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/player/PlayerInputSystem.h"
#include "sdk/testergui/TesterGUIDocumentHandler.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Halvern::TesterGUI::TesterGUIDocumentHandler;

/// A player past the tutorial, standing in the shop.
class TesterGUIInGame : public testing::Test {
protected:
    TesterGUIInGame() {
        AwaitStart();
        DataSaver::Instance()->SetTutorialStep(100);
        DataSaver::Instance()->IncreaseGameRuns();
        DataSaver::Instance()->SaveData(true);
        program.Restart();
        AwaitStart();
    }
    void AwaitStart() {
        EXPECT_TRUE(program.StepUntil([] { return GameManager::Instance()->IsGameInitialized(); }));
        program.StepSeconds(1);
    }
    // Reads the input while the key is still down, then releases it and steps once more, so that
    // the next call starts with the key up.
    Vec2 WalkingWithW() {
        program.SetKey("w", true);
        program.Step(2);
        const Vec2 input = PlayerInputSystem::Instance()->GetPlayerMovementInput();
        program.SetKey("w", false);
        program.Step();
        return input;
    }

    void DragThroughTheCorners() {
        const float w = float(engine::Application::ScreenWidth());
        const float h = float(engine::Application::ScreenHeight());
        // Fractions keep the path's shape at any resolution: at 1000 by 500 it starts at (50,
        // 475), crosses the centre (500, 250), visits the other three corners and ends where it
        // began.
        const Vec2 corners[] = {{0.05f * w, 0.95f * h}, {0.5f * w, 0.5f * h},   {0.95f * w, 0.95f * h},
                                {0.95f * w, 0.05f * h}, {0.05f * w, 0.05f * h}, {0.05f * w, 0.95f * h}};
        program.Press(corners[0]);
        program.Step(2);
        for (const Vec2 corner : corners) {
            program.Move(corner);
            program.Step(2);
        }
        program.Release();
        program.Step(2);
    }

    // Initialized before the constructor's body runs, so the body can step it at once.
    test::Program program{app::Boot};
};

TEST_F(TesterGUIInGame, TheCornerDragOpensItAboveEveryScreenAndTheGameGetsNoInputUntilItCloses) {
    EXPECT_TRUE(program.FindAll("OpenTesterGUIButton").empty()); // Only development runs carry it.
    ASSERT_NE(WalkingWithW(), Vec2());
    DragThroughTheCorners();
    ASSERT_TRUE(TesterGUIDocumentHandler::IsShowing());
    EXPECT_EQ(engine::Preferences::GetInt("TesterGUIVisibilityKey"), 1);
    const Vec2 middle{float(engine::Application::ScreenWidth()) / 2, float(engine::Application::ScreenHeight()) / 2};
    EXPECT_TRUE(
        engine::Widget::AllAt(middle).front()->Object().IsWithin(TesterGUIDocumentHandler::Instance()->Object()));
    // The tap must throw while the overlay covers the button; the same tap has to work after
    // closing.
    EXPECT_ANY_THROW(program.Tap("ActionsScreen/settings"));
    EXPECT_EQ(WalkingWithW(), Vec2());

    program.Tap("CloseButton");
    EXPECT_FALSE(TesterGUIDocumentHandler::IsShowing());
    EXPECT_EQ(engine::Preferences::GetInt("TesterGUIVisibilityKey"), 0);
    EXPECT_NE(WalkingWithW(), Vec2());
    program.Tap("ActionsScreen/settings");
    EXPECT_TRUE(program.Sees("SettingsScreen"));
}

} // namespace
} // namespace game
