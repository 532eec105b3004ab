/*
 * Presses the buttons of the tester panels and checks their effect on the save, the clock and the
 * log. The fixture brings the game past its tutorial, restarts it and opens the panels; from then
 * on buttons are found by panel and name in the live document. The last test does without the
 * game: it fills the panels on their own and counts the errors that their buttons report when no
 * manager exists.
 */
#include "app/wiring/Boot.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/elements/Controls.h"
#include "engine/ui/elements/Document.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/ui/tester/CheatFoldouts.h"
#include "platform/ICloudStorage.h"
#include "sdk/core/Core.h"
#include "sdk/testergui/ITesterGUIService.h"
#include "sdk/testergui/TesterGUIDocumentHandler.h"
#include "sdk/testergui/foldouts/ElementFactory.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine::elements;
using Halvern::TesterGUI::TesterGUIDocumentHandler;

/// A player past the tutorial with the tester GUI open.
class CheatPanels : public testing::Test {
protected:
    // The program is a member and therefore already booted when this body runs. The progress is
    // saved before the restart, so that the second start loads it as a returning player's. The
    // panels are shown only after that start.
    CheatPanels() {
        AwaitStart();
        DataSaver::Instance()->SetTutorialStep(100);
        DataSaver::Instance()->IncreaseGameRuns();
        DataSaver::Instance()->SaveData(true);
        program.Restart();
        AwaitStart();
        Halvern::Core::GetService<Halvern::TesterGUI::ITesterGUIService>()->Show();
        program.Step();
    }
    void AwaitStart() {
        EXPECT_TRUE(program.StepUntil([] { return GameManager::Instance()->IsGameInitialized(); }));
        program.StepSeconds(1);
    }
    // Searches from the root of the current document at each call. A result should not be kept
    // over a restart of the SDK, which brings a new panel.
    static Ref<Element> Find(std::string_view name) {
        return TesterGUIDocumentHandler::Instance()->Document()->Root()->Query(name);
    }
    /// Opens the panel and presses its button as a tester would.
    void Press(std::string_view panel, std::string_view button) {
        // The panel is unfolded and stepped once before the tap, because a button has to be laid
        // out on the screen to be hit by its path.
        Find(panel).As<Foldout>()->SetExpanded(true);
        program.Step();
        program.Tap(fmt::format("{}/{}", panel, button));
        program.Step();
    }
    // True as soon as one of the four files exists, so a false answer means that none is left.
    static bool AnySaveFile() {
        for (const char* name : {"supermarket_save", "supermarket_save_1", "supermarket_save_2", "supermarket_save_3"})
            if (base::FileExists(engine::Folders::Files() + "/" + name))
                return true;
        return false;
    }

    test::Program program{app::Boot};
};

TEST_F(CheatPanels, CashIsAddedAndSavedAndTheClockFactorIsReplacedNotMultiplied) {
    const float before = DataSaver::Instance()->GetDollars();
    Press("Simple Cheats", "Add Cash (5K)");
    EXPECT_EQ(DataSaver::Instance()->GetDollars(), before + 5000);
    // Pressing 60x and then 10x must give 10. Factors applied on top of each other would give 600.
    Press("Simple Cheats", "Time Scale 60x");
    Press("Simple Cheats", "Time Scale 10x");
    EXPECT_EQ(base::Clock::TimeScale(), 10);
    Press("Simple Cheats", "Time Scale 1x");
    EXPECT_EQ(base::Clock::TimeScale(), 1);
    // Killing the program gives the cash no later chance to be saved: what the next start finds
    // was written by the button press.
    program.Kill();
    program.Restart();
    AwaitStart();
    EXPECT_EQ(DataSaver::Instance()->GetDollars(), before + 5000);
}

TEST_F(CheatPanels, AfterTheSdkRestartsTheNewPanelReplacesTheOldPanelsClockFactor) {
    Halvern::Core::GetService<Halvern::TesterGUI::ITesterGUIService>()->ShowFPSCounter();
    Press("Simple Cheats", "Time Scale 60x");
    // The panel that set the 60 is gone after this, and the new one knows nothing of that press.
    // Its 1x must still end at exactly 1.
    Press("Cleanup", "Core Reinit");
    program.StepSeconds(1);
    ASSERT_TRUE(TesterGUIDocumentHandler::IsShowing()); // It was open, so it opens again.
    Press("Simple Cheats", "Time Scale 1x");
    EXPECT_EQ(base::Clock::TimeScale(), 1);
}

TEST_F(CheatPanels, AfterClearingTheSaveNothingIsWrittenAndTheNextStartIsAFirstRun) {
    Press("Clear Save Data", "Clear Save Data");
    EXPECT_TRUE(program.HasLogged("Progress has been cleared. Restart the application"));
    EXPECT_FALSE(AnySaveFile());
    // A checkout, half a minute of play and a change of focus are moments at which progress might
    // be written. None may bring a save file back.
    GameManager::Instance()->OnCheckoutCompleted(12, 3, {}, true);
    program.StepSeconds(30);
    program.SetFocus(false);
    program.Step();
    program.SetFocus(true);
    program.StepSeconds(2);
    EXPECT_FALSE(AnySaveFile());
    // The cloud copy has to be empty as well, or the next start could find progress there. The
    // step 0 below contrasts with the 100 that the fixture saved.
    EXPECT_EQ(platform::Installed<platform::ICloudStorage>::Get().GetString("SAVE_DATA"), "");
    program.Restart();
    AwaitStart();
    EXPECT_EQ(DataSaver::Instance()->GetTutorialStep(), 0);
}

TEST_F(CheatPanels, EveryButtonReachesTheGame) {
    // The presses further down decide the lower limits: 50000 added and 5000 removed leave 45000
    // dollars, and 100 plus 1000 minus 100 leave 1000 energy.
    const float dollars = DataSaver::Instance()->GetDollars();
    const int premium = DataSaver::Instance()->GetPremium();
    const struct {
        const char* panel;
        std::vector<const char*> buttons;
    } panels[] = {
        {"Simple Cheats",
         {"Add Cash (50K)", "Remove Cash (5K)", "Add Energy (100)", "Add Energy (1K)", "Remove Energy (100)",
          "Add Exp (1)", "Add Exp (5)", "Add Exp (10)", "Set Morning", "Set Noon", "Set Afternoon", "Set Night",
          "Reset Interstitial Shown", "Reset Rate Us", "Reset Shop Level Notifications"}},
        {"Gift Box Cheats",
         {"Spawn Initial Gift Box", "Despawn Active Gift Box", "Spawn Random Gift Box", "Despawn Active Gift Box",
          "Reset Data", "Log Data"}},
        {"Gadsme",
         {"Log IsSystemOn", "Force Init", "Turn On", "Turn Off", "Log Level Debug", "Set Level Debug",
          "Set Level Warning", "Set Level Error"}},
        {"Facebook SDK", {"Log in", "Log out", "Send test event"}},
    };
    for (const auto& panel : panels) {
        Find(panel.panel).As<Foldout>()->SetExpanded(true);
        program.Step();
        for (const char* button : panel.buttons) {
            // Clicks the element itself instead of tapping the screen. The order of the list
            // counts, since each spawned gift box is removed by the button after it.
            Find(panel.panel)->Query<Button>(button)->Click();
            program.Step();
        }
        Find(panel.panel).As<Foldout>()->SetExpanded(false);
    }
    // Experience pays each new level's reward on top.
    EXPECT_GE(DataSaver::Instance()->GetDollars(), dollars + 45000);
    EXPECT_GE(DataSaver::Instance()->GetPremium(), premium + 1000);
    EXPECT_TRUE(program.HasLogged("[GiftBoxManager] DebugLogData:\n"));
    EXPECT_TRUE(program.HasLogged("GadsmeManager.Instance.IsSystemOn: "));
    EXPECT_TRUE(program.HasLogged("[GadsmeManager] GadsmeSDK.LogLevel: "));

    Press("Simple Cheats", "No Ads Upsell");
    EXPECT_TRUE(program.Sees("NoAdsUpsellWindowScreen"));
    // The upsell window is not closed first, so this click also shows that the rating window can
    // open while the other is up.
    Find("Simple Cheats")->Query<Button>("Show Rate Us")->Click();
    program.Step();
    EXPECT_TRUE(program.Sees("RateUsWindowScreen"));
}

TEST(CheatPanelsWithoutTheGame, EachButtonOnlyNamesTheMissingManager) {
    test::Program program; // The engine and an empty scene: no manager exists.
    using namespace Halvern::TesterGUI;
    // The number serves twice, as the count of buttons in the panel and as the count of errors
    // after pressing each once. The first panel's text leaves out the manager's name, so it
    // matches an error about whichever manager is lacking.
    const struct {
        std::shared_ptr<ITesterGUIFoldout> panel;
        const char* missing;
        int buttons;
    } cases[] = {
        {std::make_shared<ORBKIT::SimpleCheatsFoldout>(), ".Instance is null", 21},
        {std::make_shared<ORBKIT::GiftBoxCheatsFoldout>(), "GiftBoxManager.Instance is null", 5},
        {std::make_shared<ORBKIT::GadsmeFoldout>(), "GadsmeManager.Instance is null", 8},
    };
    for (const auto& c : cases) {
        const auto factory = std::make_shared<Foldouts::ElementFactory>(c.panel->Name());
        // The panel fills a factory of the test's own, so it needs neither the tester service nor
        // a shown document.
        c.panel->FillContent(*factory);
        std::vector<Ref<Button>> buttons;
        for (const Ref<Element>& row : factory->Content().Children())
            if (const Ref<Button> button = row.As<Button>())
                buttons.push_back(button);
        EXPECT_EQ(int(buttons.size()), c.buttons) << c.panel->Name();
        for (const Ref<Button>& button : buttons)
            button->Clicked(); // Not in a shown document, so as its press would.
        EXPECT_EQ(program.TakeErrors(c.missing), c.buttons) << c.panel->Name();
    }
}

} // namespace
} // namespace game
