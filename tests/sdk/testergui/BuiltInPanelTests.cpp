/*
 * Drives the built-in sections of the tester GUI as a tester would. The fixture ships a
 * configuration, restarts and boots the program; each test then shows the GUI, expands sections by
 * name and works their sliders, toggles and buttons. Outcomes are read from the element tree and
 * from state outside it: the clock, the target frame rate, preferences, the clipboard, the data
 * folder and the log. Some of that state is shared by the whole process, so the tests that change
 * the installer id or the frame rate put it back at their end.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "base/types/RangeAttribute.h"
#include "base/types/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImmediateDrawing.h"
#include "platform/Device.h"
#include "sdk/core/utility/Application.h"
#include "sdk/testergui/TesterGUIService.h"
#include "sdk/testergui/console/ConsoleLogFiles.h"
#include "sdk/testergui/console/OutputPanel.h"
#include "sdk/testergui/fps/FpsCounterService.h"
#include "sdk/testergui/panels/ICustomParameter.h"
#include "sdk/testergui/panels/TimeFoldout.h"
#include "tests/sdk/testergui/TesterGUIFixture.h"

namespace Halvern::TesterGUI {
namespace {

using namespace engine::elements;

/// A component whose fields and method the inspector offers.
struct Lamp : engine::Component {
    // The names given here are the ones the inspector test looks controls up by. The counter
    // flickers is left out, so it can be read by the test but is not offered as a control.
    static void Describe(base::TypeBuilder<Lamp>& type) {
        type.Field("brightness", &Lamp::brightness)
            .Field("watts", &Lamp::watts, base::RangeAttribute{0, 100})
            .Field("bulbs", &Lamp::bulbs)
            .Field("lit", &Lamp::lit)
            .Field("colour", &Lamp::colour)
            .Method("Flicker", &Lamp::Flicker);
    }
    void Flicker() { ++flickers; }

    float brightness = 0.5f;
    // Starts away from 0, so that a slider standing at 0 can be told from one filled from the
    // field.
    float watts = 40;
    int bulbs = 1;
    bool lit = true;
    std::string colour = "warm";
    int flickers = 0;
};

/// A tunable number, as a scene would offer one.
struct Dial : engine::Component, ICustomParameter {
    // The section's label joins this with the object's name, as in "[Speaker] Volume".
    std::string ParameterName() const override { return "Volume"; }
    float Value() const override { return value; }
    void SetValue(float wanted) override { value = wanted; }
    std::pair<float, float> Range() const override { return {0, 10}; }
    Ref<engine::SceneObject> GameObject() const override { return &Object(); }
    std::string GameObjectName() const override { return Object().Name(); }

    // Starts above the 10 that Range() ends at, so the slider has to settle on 10 when it is
    // built.
    float value = 25;
};

// The status is pasted in as raw JSON, so it has to be a complete array. Each doubled brace is the
// fmt escape for a single one.
std::string Config(std::string_view status) {
    return fmt::format(R"({{"TesterGUIConfigNode": {{"enabledStatusConfiguration": {{"foldoutStatus": {}}}}}}})",
                       status);
}

/// The tester GUI with its own panels, the inspector and custom parameters switched on by configuration.
struct BuiltInPanels : testing::Test {
    BuiltInPanels() {
        // Shipped before the restart, so that the program that boots next starts with these two
        // sections enabled.
        program.Ship(Config(R"([{"foldoutName": "BasicInspectorFoldout", "enabled": true},
                                {"foldoutName": "CustomParameters", "enabled": true}])"));
        program.Restart();
        program.Boot();
    }
    void Open() {
        program.Service()->Show();
        program.Step();
    }
    /// Opens the section of that name.
    Ref<Foldout> Expand(std::string_view name) {
        // The result can be null, which is why a test that goes on to dereference it may assert on
        // it first. The frame below is stepped in either case.
        const Ref<Foldout> section = TesterGUIProgram::Find(name).As<Foldout>();
        if (section)
            section->SetExpanded(true);
        program.Step();
        return section;
    }
    static void Click(std::string_view name) { TesterGUIProgram::Find(name).As<Button>()->Click(); }
    // Walks the tree depth first, a label before its own descendants, and leaves out the text of
    // the element passed in.
    static std::vector<std::string> Labels(const Element& under) {
        std::vector<std::string> texts;
        for (const Ref<Element>& child : under.Children()) {
            if (const Ref<Label> label = child.As<Label>())
                texts.push_back(label->Text());
            const std::vector<std::string> more = Labels(*child);
            texts.insert(texts.end(), more.begin(), more.end());
        }
        return texts;
    }

    // Dial is registered together with its interface as well as its base class, whereas Lamp has
    // just the component base. Being a member, the program is fully built before the constructor
    // body uses it.
    TesterGUIProgram program{[](const ModuleTypes& types) {
        base::RegisterType<Lamp, engine::Component>("Test.Lamp");
        types.Class<Dial, engine::Component, ICustomParameter>("Test.Dial");
    }};
};

// The four entries cover a named stream, no stream, the beta stream and a version that does not
// parse.
TEST_F(BuiltInPanels, ModuleVersionsShowTheStreamUnlessItIsBetaAndCopyTheListAsFilled) {
    program.WriteAsset("Core/CoreModuleVersions.json", R"([
        {"id": "rc_mod", "version": "1.2.3/rc", "displayName": "Cedar"},
        {"id": "plain", "version": "1.2.3", "displayName": "Ash"},
        {"id": "beta_mod", "version": "1.2.3/beta", "displayName": "Birch"},
        {"id": "bad", "version": "one", "displayName": "Dogwood"}])");
    // The fixture has already booted once, so the program is started again with the new asset in
    // place.
    program.Restart();
    program.Boot();
    Open();
    const Ref<Foldout> panel = Expand("Core Module Versions");
    const std::vector<std::string> labels = Labels(*panel);
    // Rows go by id. An empty stream still leaves the separator, as in "plain 1.2.3 / ", beta
    // drops both, and the version "one" falls back to 0.0.0.
    for (const char* row : {"plain 1.2.3 / ", "beta_mod 1.2.3", "rc_mod 1.2.3 / rc", "bad 0.0.0 / "})
        EXPECT_THAT(labels, testing::Contains(row)) << row;
    Click("Copy versions to clipboard");
    // The copied text goes by display name instead of id. The asset lists Cedar first, but the
    // copy runs Ash, Birch, Cedar, Dogwood.
    EXPECT_EQ(engine::Application::Clipboard(), "Core Module Versions:\nAsh : 1.2.3 / \nBirch : 1.2.3\nCedar : 1.2.3 / "
                                                "rc\nDogwood : 0.0.0 / \n");
    EXPECT_TRUE(program.HasLogged("Module versions Copied to clipboard:\n"));
}

TEST_F(BuiltInPanels, AppInfoNamesTheInstallerOnlyWhenThereIsOne) {
    for (const char* installer : {"com.android.vending", ""}) {
        // Set before the GUI is shown and hidden again at the end of the pass, so each pass reads
        // a section from its own showing.
        platform::Device::Current().installerId = installer;
        Open();
        const std::vector<std::string> labels = Labels(*Expand("Basic App Info"));
        EXPECT_THAT(labels, testing::IsSupersetOf({"Current region :US", "SystemLanguage :English", "Platform: Android",
                                                   "Company name: PVL Games", "Supermarket"}));
        // For the empty id the text searched for is "Installer: " with nothing after it, so a row
        // printed without a name would be counted and fail the expected 0.
        EXPECT_EQ(std::ranges::count(labels, std::string("Installer: ") + installer), *installer ? 1 : 0);
        program.Service()->Hide();
    }
    platform::Device::Current().installerId = "com.android.vending";
}

TEST_F(BuiltInPanels, TheInspectorBuildsAnObjectWhenFirstOpenedAndEditsItsRegisteredFields) {
    const Ref<engine::SceneObject> shelf = engine::SceneObject::Create("Shelf");
    const Ref<Lamp> lamp = shelf->Add<Lamp>();
    // Makes Board0, Board2 and Board1 with that many nails each. The inner loop creates the board
    // in its first clause and adds nails until the count in its name is reached, so Board0 never
    // enters the body.
    for (int children : {0, 2, 1})
        for (const Ref<engine::SceneObject> child =
                 engine::SceneObject::Create(fmt::format("Board{}", children), shelf);
             child->ChildCount() < children;)
            engine::SceneObject::Create("Nail", child);
    program.Step();
    Open();
    Expand("Basic Inspector");
    // Objects sit under the section of their scene. Expanding every scene avoids relying on which
    // one received the shelf.
    for (const std::string& scene : engine::Scene::Names())
        Expand(scene);
    // The number counts direct children: three boards. With the three nails below them it would be
    // 6.
    const Ref<Foldout> object = Expand("Shelf (3)");
    ASSERT_TRUE(object);
    const std::vector<std::string> labels = Labels(*object);
    EXPECT_THAT(labels, testing::Contains("colour: warm"));
    for (const char* child : {"- Board0 (0)", "- Board2 (2)", "- Board1 (1)"})
        EXPECT_TRUE(object->Query(child)) << child;
    EXPECT_TRUE(object->Query("[Components on Shelf (1)]"));
    // Taken after the first expansion has filled the section; closing and reopening must give the
    // same number.
    const int rows = object->ChildCount();
    object->SetExpanded(false);
    object->SetExpanded(true);
    EXPECT_EQ(object->ChildCount(), rows); // Not built twice.

    Expand("[Components on Shelf (1)]");
    const Ref<Foldout> component = Expand("[Lamp] (Component)");
    ASSERT_TRUE(component);
    // The upper end of 100 comes from the RangeAttribute that was registered with the field.
    const Ref<Slider> watts = component->Query<Slider>("watts");
    EXPECT_EQ(watts->HighValue(), 100);
    EXPECT_EQ(watts->Value(), 0); // Not set from the field.
    watts->SetValue(60.5f);
    // An integer field takes the whole part: 0.7 becomes 0. Since bulbs starts at 1, and rounding
    // would also give 1, the 0 expected below proves both the write and the cut.
    component->Query<Slider>("bulbs")->SetValue(0.7f);
    component->Query<Slider>("brightness")->SetValue(0.25f);
    component->Query<Toggle>("lit")->SetValue(false);
    Click("Flicker");
    EXPECT_EQ(lamp->watts, 60.5f);
    EXPECT_EQ(lamp->bulbs, 0);
    EXPECT_EQ(lamp->brightness, 0.25f);
    EXPECT_FALSE(lamp->lit);
    EXPECT_EQ(lamp->flickers, 1);

    object->Query<Toggle>("Active:")->SetValue(false);
    EXPECT_FALSE(shelf->IsActiveSelf());
    // The section and its controls outlive the lamp's object. Using them afterwards has to end in
    // a log line, not in a write to the destroyed component.
    shelf->Destroy();
    program.Step();
    component->Query<Slider>("brightness")->SetValue(0.75f);
    Click("Flicker");
    EXPECT_TRUE(program.HasLogged("no longer exists"));
}

TEST_F(BuiltInPanels, CustomParametersStartAtMostAtTheTopOfTheirRangeAndHideWhenThereAreNone) {
    Open();
    EXPECT_FALSE(TesterGUIProgram::Find("Custom Params")->IsDisplayed());
    // The dial is added while the GUI is hidden, so the section meets it on a fresh showing.
    program.Service()->Hide();
    const Ref<Dial> dial = engine::SceneObject::Create("Speaker")->Add<Dial>();
    program.Step();
    Open();
    const Ref<Foldout> panel = Expand("Custom Params");
    EXPECT_TRUE(panel->IsDisplayed());
    const std::vector<std::string> labels = Labels(*panel);
    EXPECT_THAT(labels, testing::Contains("[Speaker] Volume"));
    const Ref<Slider> slider = panel->Query<Slider>();
    // The dial holds 25 and its range is 0 to 10, so the slider starts at 10.
    EXPECT_EQ(slider->Value(), 10);
    slider->SetValue(3);
    EXPECT_EQ(dial->value, 3);
}

TEST_F(BuiltInPanels, TimePresetsMoveTheSliderQuietlyAndTheFrameRateSliderCutsToWholeFrames) {
    Open();
    const Ref<Foldout> panel = Expand("Time");
    const Ref<Slider> scale = panel->Query<Slider>("Time Scale:");
    // Moving the slider itself sets the clock and rewrites the label, unlike the presets below.
    scale->SetValue(1.5f);
    EXPECT_EQ(base::Clock::TimeScale(), 1.5f);
    EXPECT_THAT(Labels(*panel), testing::Contains("Time scale: 1.5"));
    const struct {
        const char* button;
        float scale;
    } presets[] = {
        {"Freeze time", 0}, {"Time Scale=0.25", 0.25f}, {"Time Scale=2", 2}, {"Time Scale=4", 4}, {"Normal time", 1}};
    for (const auto& c : presets) {
        Click(c.button);
        // A preset sets the clock directly and moves the slider without raising its change event.
        // For "Time Scale=4" the slider can show no more than 2; had it raised the event, it would
        // have written that 2 back over the clock's 4.
        EXPECT_EQ(base::Clock::TimeScale(), c.scale) << c.button;
        EXPECT_EQ(scale->Value(), std::min(c.scale, 2.0f)) << c.button; // The slider ends at 2.
    }
    EXPECT_THAT(Labels(*panel), testing::Contains("Time scale: 1.5")); // Kept its text.

    const Ref<Slider> rate = panel->Query<Slider>("Target Frame Rate");
    std::shared_ptr<TimeFoldout> time;
    // The service hands out its sections by their common type, so the cast picks the first one
    // that is a TimeFoldout.
    for (const auto& made : program.Service()->ToolFoldouts())
        if (!time)
            time = std::dynamic_pointer_cast<TimeFoldout>(made);
    time->FrameRateNoise();
    // While the noise runs, every second must leave a rate from 45 to 59, with the slider showing
    // the same number.
    for (int second = 0; second < 3; ++second) {
        program.StepSeconds(1);
        EXPECT_GE(engine::Application::TargetFrameRate(), 45);
        EXPECT_LE(engine::Application::TargetFrameRate(), 59);
        EXPECT_EQ(rate->Value(), float(engine::Application::TargetFrameRate()));
    }
    // 30.9 is cut to 30, not rounded to 31.
    rate->SetValue(30.9f);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_THAT(Labels(*panel), testing::Contains("Target Frame Rate =30"));
    EXPECT_EQ(TesterGUIProgram::Find("statusBar")->Query<Label>()->Text(), "Set target frame rate = 30 ");
    // 30 lies below the noise's range, so one more change by the noise within these two seconds
    // would show.
    program.StepSeconds(2);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30); // Moving the slider ended the noise.
    // The target rate belongs to the application and would carry over into later tests.
    engine::Application::SetTargetFrameRate(60);
}

TEST_F(BuiltInPanels, CleanupActionsWaitForConfirmation) {
    const std::string data = Engine::Application::PersistentDataPath();
    base::ReplaceFile(data + "/kept.txt", "x");
    engine::Preferences::SetInt("Something", 3);
    Open();
    Expand("Cleanup");
    EXPECT_THAT(Labels(*TesterGUIProgram::Find("Cleanup")), testing::Contains(data));
    // Expanding merely reveals the confirm button, so the file must still be there afterwards.
    Expand("Clear Persistent Data Path");
    EXPECT_TRUE(base::FileExists(data + "/kept.txt"));
    // Looked up inside its own section, because several cleanup sections have a button called
    // "Confirm".
    TesterGUIProgram::Find("Clear Persistent Data Path")->Query<Button>("Confirm")->Click();
    EXPECT_FALSE(base::FileExists(data + "/kept.txt"));
    Expand("Clear Preferences");
    TesterGUIProgram::Find("Clear Preferences")->Query<Button>("Confirm")->Click();
    EXPECT_FALSE(engine::Preferences::Has("Something"));
    EXPECT_TRUE(program.HasLogged("Preferences::DeleteAll() peformed"));
    // The phone's crash hook is not there on a desktop: the press is logged, and the game goes on.
    Expand("CrashTest");
    program.Tap("CrashTest/Confirm");
    EXPECT_TRUE(program.HasLogged("Starting crash test (Android only)"));
    EXPECT_EQ(program.TakeErrors("ClassNotFoundException"), 1);
    // Comes last, since confirming leaves the application in its quitting state.
    Expand("Quit");
    EXPECT_FALSE(engine::Application::IsQuitting());
    TesterGUIProgram::Find("Quit")->Query<Button>("Confirm")->Click();
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(BuiltInPanels, CoreReinitFromItsOwnButtonRestartsTheSdkAndReopensTheGui) {
    Core::GetService<FpsCounter::FpsCounterService>()->Show();
    auto* console = dynamic_cast<Output::OutputPanel*>(Core::GetService<TesterGUIService>()->Console().get());
    ASSERT_TRUE(console);
    console->StartRecordingLog(false);
    // The file name is derived from the current time, so it is worked out right after the
    // recording starts and must come out the same.
    const std::string file =
        Engine::Application::PersistentDataPath() + "/" + Output::LogFiles::RecordingName(false, base::DateTime::Now());
    Open();
    Expand("Cleanup");
    program.Tap("Core Reinit");
    // The tapped button belongs to the GUI that the restart replaces, so a few frames pass before
    // the new one is examined. The console pointer taken above is not used from here on.
    program.Step(3);
    EXPECT_TRUE(program.HasLogged("Re-initializing Core"));
    ASSERT_TRUE(program.Service());
    EXPECT_TRUE(program.Service()->IsVisible()); // It was open, so it opens again.
    EXPECT_EQ(engine::Preferences::GetInt("TesterGUIVisibilityKey"), 1);
    base::LogInfo("once");
    const auto& lines = Output::OutputPanel::AllMessages().Items();
    // A log handler left over from the console before the restart would store the line a second
    // time.
    EXPECT_EQ(std::ranges::count(lines, "once", &Output::ConsoleMessage::message), 1);
    program.Quit();
    // The recording was cut short by the restart, so neither that nor the later quit may add the
    // closing line to its file.
    EXPECT_EQ(base::ReadFile(file).find("Log closed normally"), std::string::npos);
}

} // namespace
} // namespace Halvern::TesterGUI
