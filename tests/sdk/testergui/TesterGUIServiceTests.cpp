/*
 * Tests when the tester GUI window opens and closes, what it stores for the next run and which
 * panels it shows. The TesterGUIShowing tests drive a booted program by gesture, key, tap or
 * service call, then compare the service, the document, the game's input and the stored
 * preference, which have to agree. The TesterGUIStart tests build their own program, mostly
 * because they need other panels or a configuration. A shipped configuration is followed by
 * Restart() and Boot(), since the constructor has already booted the core once.
 */
#include "sdk/core/input/InputService.h"
#include "tests/sdk/testergui/TesterGUIFixture.h"

namespace Halvern::TesterGUI {
namespace {

using engine::Preferences;
using engine::elements::Foldout;

// Holds 1 after the window was shown and 0 after it was closed by the user. It stays at 1 when the
// core stops, which is how the next start knows to open the window again.
constexpr char Visibility[] = "TesterGUIVisibilityKey";

// Needs a running core, as neither the service nor its event system is checked for null.
bool GameInputOn() {
    return Core::GetService<Input::IInputService>()->EventSystem()->IsEnabled();
}

// Both arguments are pasted in as raw JSON, so they must be valid values themselves. Doubled
// braces are literal ones to fmt: NodeWith("{}") ends in {"foldoutStatus": []}}}.
std::string NodeWith(std::string_view general, std::string_view status = "[]") {
    return fmt::format(R"({{"TesterGUIConfigNode": {{"generalConfiguration": {}, "enabledStatusConfiguration":
                          {{"foldoutStatus": {}}}}}}})",
                       general, status);
}

struct TesterGUIShowing : testing::Test {
    TesterGUIProgram program;
};

TEST_F(TesterGUIShowing, TheCornerDragOpensItOverTheGameAndEscapeClosesIt) {
    // Three corners are too little of the gesture, so the window has to stay closed.
    program.DragThrough({{100, 1900}, {900, 1900}, {900, 100}});
    EXPECT_FALSE(program.Service()->IsVisible());

    program.OpenByGesture();
    ASSERT_TRUE(program.Service()->IsVisible());
    EXPECT_EQ(Preferences::GetInt(Visibility), 1);
    // The game must not react to touches meant for the window above it.
    EXPECT_FALSE(GameInputOn());
    const float panels = program.Find("ToolbarPanel")->Widget().Size().x;
    const float console = program.Find("OutputPanel")->Widget().Size().x;
    // The panels take about a third of the width beside the console: 340 units against 660 give
    // 0.34, and 0.33 to 0.35 passes.
    EXPECT_NEAR(panels / (panels + console), 0.34, 0.01);
    EXPECT_TRUE(program.Find("Test Panel"));

    program.SetKey("escape", true);
    program.Step(2);
    program.SetKey("escape", false);
    EXPECT_FALSE(program.Service()->IsVisible());
    EXPECT_EQ(Preferences::GetInt(Visibility), 0);
    EXPECT_TRUE(GameInputOn());
    // Closing takes the elements out of the document instead of just hiding them, so the lookup
    // finds nothing.
    EXPECT_FALSE(program.Find("ToolbarPanel"));
}

TEST_F(TesterGUIShowing, ShowingWhileShownDoesNothingAndEachShowingFillsThePanelsAgain) {
    int shows = 0;
    // Adding the bool counts the changes to visible and ignores those to hidden.
    program.Service()->OnVisibilityChanged() += [&](bool visible) { shows += visible; };
    program.Service()->Show();
    program.Service()->Show();
    program.OpenByGesture();
    EXPECT_EQ(shows, 1);
    // Three requests to show came in, two calls and a gesture, but the panel was filled by the
    // first alone.
    EXPECT_EQ(TestPanel::fills, 1);
    program.Tap("CloseButton");
    program.Service()->Show();
    EXPECT_EQ(TestPanel::fills, 2);
    // A second showing must not append the panels to the list again.
    EXPECT_EQ(
        std::ranges::count(program.Service()->ToolFoldouts(), std::string("Test Panel"), &ITesterGUIFoldout::Name), 1);
}

TEST_F(TesterGUIShowing, TheCoreStoppingClosesItWithoutForgettingThatItWasOpen) {
    program.Service()->Show();
    // Unlike Hide(), which stores 0, stopping the core closes the window and leaves the stored 1
    // alone.
    Core::Deinitialize();
    program.Step(3);
    // Passes whether the service is gone or still there but hidden; calling IsVisible() on a null
    // reference is avoided by the order of the two operands.
    EXPECT_FALSE(program.Service() && program.Service()->IsVisible());
    EXPECT_FALSE(TesterGUIDocumentHandler::IsShowing());
    EXPECT_EQ(Preferences::GetInt(Visibility), 1);
}

TEST_F(TesterGUIShowing, TheLastOpenedPanelOpensAgainAfterARestart) {
    program.Service()->Show();
    program.Tap("Test Panel/title");
    program.Tap("Test Panel/title");
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_FoldoutPref"), "Test Panel");
    program.Restart();
    // Nothing calls Show() after this, so the window can be visible only through the stored state.
    program.Boot();
    ASSERT_TRUE(program.Service()->IsVisible()); // It was open when the app went.
    EXPECT_TRUE(program.Find("Test Panel").As<Foldout>()->IsExpanded());
    EXPECT_FALSE(program.Find("Application Metadata").As<Foldout>()->IsExpanded());
}

TEST_F(TesterGUIShowing, APanelThatAddsNothingOrThrowsGetsNoSection) {
    // A panel that adds no element is not an error; its section is left out quietly.
    TestPanel::fill = [](IElementFactory&) {};
    program.Service()->Show();
    EXPECT_FALSE(program.Find("Test Panel"));
    // Without hiding first, the next Show() would do nothing and the new fill function would not
    // run.
    program.Service()->Hide();

    // Throws after one label was added, to show that a half filled section is dropped as a whole
    // while the other panels stay and the error is logged once.
    TestPanel::fill = [](IElementFactory& factory) {
        ElementFactoryExtensions::AddLabel(factory, "half");
        throw base::Error("boom");
    };
    program.Service()->Show();
    EXPECT_EQ(program.TakeErrors("Exception while getting foldout content for Test Panel"), 1);
    EXPECT_FALSE(program.Find("Test Panel"));
    EXPECT_TRUE(program.Find("Application Metadata"));
}

TEST(TesterGUIStart, AWindowThatFailsToLayOutIsTakenDownAgain) {
    // FillContent errors are caught for each panel, but this one throws from Name(), which makes
    // the whole window fail.
    struct NamelessPanel : TestPanel {
        std::string Name() const override { throw base::Error("no name"); }
    };
    TesterGUIProgram program(
        [](const ModuleTypes& types) { types.Class<NamelessPanel, ITesterGUIFoldout>("Test.NamelessPanel"); });
    program.Service()->Show();
    EXPECT_EQ(program.TakeErrors("[TesterGUI] Exception no name"), 1);
    EXPECT_EQ(program.TakeErrors("Could not show UI Document"), 1);
    // A failed showing has to end as if it had not been tried: no root in the document, the game's
    // input on, and no stored 1 that would open the window at the next start.
    EXPECT_FALSE(program.Service()->IsVisible());
    EXPECT_FALSE(TesterGUIDocumentHandler::IsShowing());
    EXPECT_TRUE(GameInputOn());
    EXPECT_FALSE(TesterGUIDocumentHandler::Instance()->Document()->Root());
    EXPECT_NE(Preferences::GetInt(Visibility), 1);
}

TEST(TesterGUIStart, PanelsAreOrderedAsPeopleReadNotByBytes) {
    // By bytes "Banana" would come before "apple", as capitals have lower codes, and "éclair"
    // after "Fruit", as é starts with 0xC3 in UTF-8. Here letters count first, whatever their case
    // or accent. If they are equal, the plain letter goes before the accented one ("ete", "été")
    // and the small one before the capital ("a", "A").
    const struct {
        const char* left;
        const char* right;
        bool less;
    } cases[] = {
        {"Banana", "apple", false}, {"apple", "Banana", true}, {"éclair", "Fruit", true},
        {"Zeta", "élan", false},    {"a", "A", true},          {"ete", "été", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InvariantLess(c.left, c.right), c.less) << c.left << " < " << c.right;
}

TEST(TesterGUIStart, ItShowsAtStartOnlyAsTheConfigurationAndTheLastRunSay) {
    // The rows show what wins: disableTesterGUI beats both showOnStartup and a stored 1. With an
    // empty configuration the stored state decides, so 1 shows the window and 0 or nothing does
    // not. With rememberStateBetweenSessions off, the stored 1 is ignored.
    const struct {
        const char* general;
        int remembered; ///< -1 for nothing stored.
        bool shows;
    } cases[] = {
        {R"({"showOnStartup": true})", -1, true},
        {R"({"showOnStartup": true, "disableTesterGUI": true})", 1, false},
        {R"({})", 1, true},
        {R"({})", 0, false},
        {R"({})", -1, false},
        {R"({"rememberStateBetweenSessions": false})", 1, false},
    };
    for (const auto& c : cases) {
        TesterGUIProgram program;
        program.Ship(NodeWith(c.general));
        // For -1 the key is left unset, since an absent preference is a case of its own beside a
        // stored 0.
        if (c.remembered >= 0)
            Preferences::SetInt(Visibility, c.remembered);
        program.Restart();
        program.Boot();
        EXPECT_EQ(program.Service()->IsVisible(), c.shows) << c.general << " " << c.remembered;
    }
}

TEST(TesterGUIStart, TheConfigurationDecidesWhichPanelsAreMadeByTheirClassNames) {
    struct HiddenPanel : TestPanel {
        std::string Name() const override { return "Hidden"; }
    };
    // Entries match the class name, not the displayed one: "TestPanel" removes the panel and "Test
    // Panel" changes nothing. A class without an entry keeps its default, so HiddenPanel appears
    // only in the row that enables it. The lists are compared in order, and that order is not
    // simply by displayed name: "Core Module Versions" follows "FPS Counter".
    const struct {
        const char* status;
        std::vector<std::string> made;
    } cases[] = {
        {"[]",
         {"Application Metadata", "Basic App Info", "Cleanup", "Console", "FPS Counter", "Core Module Versions",
          "Test Panel", "Time"}},
        {R"([{"foldoutName": "TestPanel", "enabled": false}])",
         {"Application Metadata", "Basic App Info", "Cleanup", "Console", "FPS Counter", "Core Module Versions",
          "Time"}},
        {R"([{"foldoutName": "Test Panel", "enabled": false}])",
         {"Application Metadata", "Basic App Info", "Cleanup", "Console", "FPS Counter", "Core Module Versions",
          "Test Panel", "Time"}},
        {R"([{"foldoutName": "HiddenPanel", "enabled": true}, {"foldoutName": "ConsoleLogReplayFoldout", "enabled": true},
             {"foldoutName": "CleanupFoldout", "enabled": false}])",
         {"Application Metadata", "Basic App Info", "Console", "Console Log Files", "FPS Counter", "Hidden",
          "Core Module Versions", "Test Panel", "Time"}},
        {R"([{"foldoutName": "BasicInspectorFoldout", "enabled": true},
             {"foldoutName": "CustomParameters", "enabled": true}])",
         {"Application Metadata", "Basic App Info", "Basic Inspector", "Cleanup", "Console", "Custom Params",
          "FPS Counter", "Core Module Versions", "Test Panel", "Time"}},
    };
    for (const auto& c : cases) {
        TesterGUIProgram program([](const ModuleTypes& types) {
            // The attribute makes the class hidden by default, so the enabled entry has something
            // to override.
            types.Class<HiddenPanel, ITesterGUIFoldout>("Test.HiddenPanel", DefaultVisibilityAttribute{false});
        });
        program.Ship(NodeWith("{}", c.status));
        program.Restart();
        program.Boot();
        program.Service()->Show();
        std::vector<std::string> made;
        // Other modules' panels come and go with what the test binary has registered so far.
        const std::set<std::string> watched{
            "Application Metadata", "Basic App Info", "Basic Inspector", "Cleanup", "Console",    "Console Log Files",
            "Core Module Versions", "Custom Params",  "FPS Counter",     "Hidden",  "Test Panel", "Time"};
        // Walks the service's list rather than the set, so that the names keep the order in which
        // the service holds the panels.
        for (const auto& panel : program.Service()->ToolFoldouts()) {
            if (watched.contains(panel->Name()))
                made.push_back(panel->Name());
        }
        EXPECT_EQ(made, c.made) << c.status;
    }
}

TEST(TesterGUIStart, WithoutTheServiceTheDocumentDoesNotStayOverTheGame) {
    TesterGUIProgram program;
    Core::Deinitialize();
    program.Step(3);
    // The rest of the test means something only if the service is really gone.
    ASSERT_FALSE(program.Service());
    // Goes past the service straight to the document handler, which has to notice that nobody
    // would control the window, log that and take its content away again.
    TesterGUIDocumentHandler::ShowStatic();
    EXPECT_EQ(program.TakeErrors("No tester GUI service"), 1);
    EXPECT_EQ(program.TakeErrors("Could not show UI Document"), 1);
    EXPECT_FALSE(TesterGUIDocumentHandler::IsShowing());
    EXPECT_FALSE(TesterGUIDocumentHandler::Instance()->Document()->Root());
}

TEST(TesterGUIStart, TheTesterGUIStartsRightAfterTheFrameHostAndItsLauncherAfterIt) {
    test::SdkProgram program{[](const ModuleTypes&) { RegisterTesterGUITypes(); }};
    program.Ship(R"({"Halvern.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, LoggerConfigurator":
                     {"releaseBuildFilterSettings":{"typeFilter":7}}})");
    ASSERT_TRUE(Core::IsInitialized());
    std::vector<std::string> order;
    for (const base::LogLine& line : program.Log()) {
        if (line.text.starts_with("Initialize service of type 'Halvern."))
            order.push_back(line.text.substr(line.text.rfind('.') + 1));
    }
    // A name that was not logged gets the position past the end, order.size().
    const auto at = [&](const std::string& service) { return std::ranges::find(order, service + "'") - order.begin(); };
    EXPECT_LT(at("FrameHostService"), at("TesterGUIService"));
    EXPECT_LT(at("TesterGUIService"), at("InputService")) << "it needs nothing but the frame host";
    EXPECT_LT(at("TesterGUIService"), at("TesterGUILauncherService"));
    // Together with the chain of comparisons above, this proves that the frame host, the tester
    // GUI and the launcher were all found in the log.
    EXPECT_LT(at("TesterGUILauncherService"), std::ssize(order));
}

} // namespace
} // namespace Halvern::TesterGUI
