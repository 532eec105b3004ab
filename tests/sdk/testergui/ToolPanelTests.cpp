/*
 * Works the tool panels as a tester would, through taps and sliders, and checks the effect on the
 * console, the FPS counter, the log files and the log. Open() ships a configuration, stores which
 * panel is to be expanded and starts the program anew, so a test begins with that panel ready to
 * tap. Panels get their content when the window is shown, so a test that changes what a panel
 * would list calls Reopen(). Button paths have the form "Section/Button".
 */
#include "base/Files.h"
#include "engine/scene/Application.h"
#include "engine/ui/ImmediateDrawing.h"
#include "sdk/core/utility/Application.h"
#include "sdk/facade/FacadeTypes.h"
#include "sdk/facade/ORBKIT.h"
#include "sdk/testergui/console/ConsoleLogFiles.h"
#include "sdk/testergui/console/ConsoleLogReplayFoldout.h"
#include "sdk/testergui/fps/FpsCounterService.h"
#include "tests/sdk/testergui/ConsoleFixture.h"
#include "tests/sdk/testergui/TesterGUIFixture.h"

// The callers of the facade are told that it is old; this test is one of them.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Halvern::TesterGUI {
namespace {

using namespace engine::elements;
using engine::Preferences;

/// The tester GUI with the facade's panels and the log files panel, showing the panel named.
struct ToolPanels : testing::Test {
    void Open(const std::string& panel) {
        // Info lines too, as a tester's build logs them.
        program.Ship(R"({"TesterGUIConfigNode": {"enabledStatusConfiguration": {"foldoutStatus": [
            {"foldoutName": "ConsoleLogReplayFoldout", "enabled": true}]}},
            "Halvern.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, LoggerConfigurator":
            {"releaseBuildFilterSettings": {"typeFilter": 7}, "devBuildFilterSettings": {"typeFilter": 7}}})");
        // Has to be stored before the start: the window expands the panel this preference names,
        // and the buttons of a closed section could not be tapped.
        Preferences::SetString("TesterGuiPrefs_FoldoutPref", panel);
        program.Restart();
        program.Boot();
        // Does nothing if the window already came back by itself because it was open before the
        // restart.
        program.Service()->Show();
        program.Step(2);
    }
    // Hides before showing, because Show() on a visible window does not fill the panels again.
    void Reopen() {
        program.Service()->Hide();
        program.Step();
        program.Service()->Show();
        program.Step(2);
    }
    // Usable only while the window is shown; otherwise the lookup gives null.
    std::string Status() const { return program.Find("statusBar")->Query<Label>()->Text(); }
    static bool Enabled(std::string_view path) {
        // Drops the section, so "FPS Counter/Hide Fps Counter" looks up "Hide Fps Counter".
        // Without a slash, npos + 1 wraps to 0 and the whole text is used.
        return TesterGUIProgram::Find(path.substr(path.find('/') + 1))->IsEnabledSelf();
    }
    static std::string Files() { return Engine::Application::PersistentDataPath(); }

    TesterGUIProgram program{[](const ModuleTypes&) { Quenmark::Swiftplay::RegisterFacadeTypes(); }};
};

TEST_F(ToolPanels, TheLogFilesPanelRecordsMarksStopsAndReplaysAFile) {
    Open("Console Log Files");
    base::LogInfo("before the recording");
    EXPECT_FALSE(Enabled("Console Log Files/Stop and back to live"));
    program.Tap("Console Log Files/Save current and record");
    // The name comes from the clock, so it is taken right after the tap. The flag is true for a
    // recording that starts with the lines already in the console, and false for one from now on.
    const std::string name = Output::LogFiles::RecordingName(true, base::DateTime::Now());
    EXPECT_EQ(Status().substr(0, 5), "Wrote");
    EXPECT_TRUE(Enabled("Console Log Files/Stop and back to live"));
    EXPECT_FALSE(Enabled("Console Log Files/Record from now on"));
    program.Tap("Console Log Files/Log a marker");
    program.Tap("Console Log Files/Stop and back to live");
    EXPECT_EQ(Status(), "Live feed started");
    EXPECT_TRUE(Enabled("Console Log Files/Record from now on"));

    // Read once the recording has stopped, when the file has its final content.
    const std::vector<std::string> lines = Output::LogFiles::ReadLines(Files() + "/" + name);
    EXPECT_THAT(lines, testing::Contains("before the recording"));
    const auto started = std::ranges::find(lines, "Started writing log");
    ASSERT_NE(started, lines.end());
    // The marker is read from the line after "Started writing log", so that line has to exist
    // before started[1] is touched.
    ASSERT_NE(started + 1, lines.end());
    EXPECT_TRUE(started[1].starts_with("[Manual log marker placed] ")) << started[1];

    // The list of files is made when the panel is filled.
    Reopen();
    program.Find("Log files").As<Foldout>()->SetExpanded(true);
    // The file buttons need a frame after the section opens before one can be tapped.
    program.Step();
    program.Tap("Log files/" + name);
    EXPECT_FALSE(TheConsole().IsLiveFeed());
    // In a replay the first console row is the first line of the file, no longer a live message.
    EXPECT_EQ(TheConsole().GetList()[0].message, lines[0]);
    EXPECT_TRUE(Enabled("Console Log Files/Switch to live console"));
    program.Tap("Console Log Files/Switch to live console");
    EXPECT_TRUE(TheConsole().IsLiveFeed());

    program.Tap("Console Log Files/Record from now on");
    EXPECT_TRUE(TheConsole().IsRecording());
    // Recording from now on saves no earlier lines, hence 0 messages, although the console has
    // some.
    EXPECT_TRUE(Status().starts_with("Wrote 0 messages to Partial ")) << Status();
}

TEST_F(ToolPanels, AFewLogFilesAreListedOpenAndManyClosed) {
    // Nine files are still listed open and twelve are closed, so the limit lies between them. The
    // second round writes over the first nine files and adds three, which makes 12 and not 21.
    for (const int count : {9, 12}) {
        for (int i = 0; i < count; ++i)
            base::ReplaceFile(fmt::format("{}/old {}.log", Files(), i), "a line\n");
        Open("Console Log Files");
        EXPECT_EQ(program.Find("Log files").As<Foldout>()->IsExpanded(), count < 10) << count;
        // The last child of the list is a label with the number of files and their folder.
        EXPECT_EQ(program.Find("Log files").As<Foldout>()->Children().back().As<Label>()->Text(),
                  fmt::format("Found {} *.log files in {}", count, Files()));
    }
}

TEST_F(ToolPanels, TheFrameRatePanelShowsPlacesAndMarksTheGraphAndSetsTheFrameRate) {
    Open("FPS Counter");
    const Ref<FpsCounter::FpsCounterService> counter = Core::GetService<FpsCounter::FpsCounterService>();
    // The two buttons exclude each other: the one for the state the counter is already in is
    // disabled.
    EXPECT_FALSE(Enabled("FPS Counter/Hide Fps Counter"));
    program.Tap("FPS Counter/Show Fps Counter");
    EXPECT_TRUE(counter->IsVisible());
    program.Step();
    EXPECT_FALSE(engine::ImmediateDrawing::Items().empty());
    program.Tap("FPS Counter/Hide Fps Counter");
    EXPECT_FALSE(counter->IsVisible());
    EXPECT_TRUE(Enabled("FPS Counter/Show Fps Counter"));

    program.Find("Opacity").As<Slider>()->SetValue(1);
    EXPECT_EQ(counter->Settings().opacity, 1);
    program.Find("Positioning").As<Foldout>()->SetExpanded(true);
    program.Step();
    program.Tap("Positioning/Position on Bottom");
    FpsCounter::FpsGraphDisplayer& graph = *counter->Displayer();
    // Positions are fractions of the screen, here a strip from 2% to 98% of the width and from 86%
    // to 95% of the height.
    EXPECT_EQ(std::vector<float>({graph.XStart(), graph.XEnd(), graph.YStart(), graph.YEnd()}),
              std::vector<float>({0.02f, 0.98f, 0.86f, 0.95f}));
    // The position is kept as text, so the next start can restore it.
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_fpsYStart"), "0.86");
    program.Tap("Positioning/Position on top");
    EXPECT_EQ(graph.YEnd(), 0.12f);
    program.Find("X Start").As<Slider>()->SetValue(0.25f);
    EXPECT_EQ(graph.XStart(), 0.25f);
    // The rectangle is in screen units: a quarter of the width of 1000 is 250.
    EXPECT_EQ(graph.CurrentRect().x, 0.25f * 1000);

    // The fraction is cut off, not rounded: 30.7 becomes 30, and the slider is set back to the
    // value really used.
    program.Find("Target Frame Rate").As<Slider>()->SetValue(30.7f);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(program.Find("Target Frame Rate").As<Slider>()->Value(), 30);
    EXPECT_EQ(Status(), "Set target frame rate = 30 ");
    program.Tap("FPS Counter/Place marker");
    // A marker is a special value put among the frame time samples, so one tap must leave exactly
    // one such sample in the buffer.
    int markers = 0;
    for (int i = 0; i < counter->Samples()->Count(); ++i)
        markers += (*counter->Samples())[i] == FpsCounter::FrameTimeBuffer::SpecialMarkerValue;
    EXPECT_EQ(markers, 1);

    // The facade's shortcut shows the counter where the stored position puts it.
    Quenmark::Swiftplay::ORBKIT::ShowFPSCounter(0, 0);
    EXPECT_TRUE(counter->IsVisible());
    // The zeros passed in do not become the position; otherwise this would be 0.
    EXPECT_EQ(graph.YStart(), 0.01f);
    Quenmark::Swiftplay::ORBKIT::HideFPSCounter();
    EXPECT_FALSE(counter->IsVisible());
}

TEST_F(ToolPanels, TheFacadePanelsCallThroughTheFacadeAndPileUpTheirLines) {
    Open("Firebase");
    program.Tap("Firebase/Test Event");
    program.Tap("Firebase/Test Event");
    std::vector<std::string> labels;
    for (const Ref<Element>& child : program.Find("Firebase").As<Foldout>()->Children()) {
        // The section also holds elements that are not labels; the cast gives null for those and
        // they are skipped.
        if (const Ref<Label> label = child.As<Label>())
            labels.push_back(label->Text());
    }
    const std::string exists = "  var service = Core.GetService<IFirebaseService>(); return exists ? False";
    const std::string dictionary = R"(valueDict =  { { "keyA", 1.0f }, { "keyB", "val2" }, { "keyC", 15 } };)";
    const std::string call = R"(Core.GetService<IFirebaseService>().LogEvent("testEvent", valueDict)";
    // Each tap adds its three lines below the earlier ones, so two taps give the same three twice.
    EXPECT_EQ(labels, (std::vector<std::string>{exists, dictionary, call, exists, dictionary, call}));
    program.Tap("Firebase/Fetch Remote Config");
    EXPECT_TRUE(program.HasLogged("No FirebaseRemoteConfig"));
    // The call fails for want of the service, so the line that reports a finished call must not
    // appear.
    EXPECT_FALSE(program.HasLogged("FetchRemoteConfig(); called"));

    Preferences::SetString("TesterGuiPrefs_FoldoutPref", "Advertisements ORBKIT");
    // The other panel is expanded only when the window is shown again, after the preference has
    // changed.
    Reopen();
    for (const char* button : {"Show Rewarded Video", "Show Interstitial", "Show Banner", "Hide Banner",
                               "Is Rewarded ready", "Is Interstitial ready"})
        program.Tap(fmt::format("Advertisements ORBKIT/{}", button));
    const auto& log = program.Log();
    // The two "ready" buttons log their answer as a line of its own; the four others add no such
    // line.
    EXPECT_EQ(std::ranges::count(log, "False", &base::LogLine::text), 2);
}

} // namespace
} // namespace Halvern::TesterGUI
