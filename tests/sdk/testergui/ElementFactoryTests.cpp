/*
 * Drives the tester GUI's element factories through a running program and checks what the elements
 * show, store and report. Each test hands Open a lambda that fills the test panel; the lambda
 * keeps what it makes in locals of the test, and the checks act on those or tap and type by name
 * through the program. StepSeconds moves on what depends on time, such as repeated work and the
 * flash of a log. Tests that tap or type first expand the panel, through root or through the
 * factory inside the fill.
 */
#include "sdk/testergui/elements/ProgressBar.h"
#include "sdk/testergui/foldouts/ElementFactory.h"
#include "sdk/testergui/foldouts/LogFoldout.h"
#include "tests/sdk/testergui/TesterGUIFixture.h"

namespace Halvern::TesterGUI {
namespace {

using engine::Preferences;
using namespace engine::elements;
using Add = ElementFactoryExtensions;

/// Opens the GUI with the test panel filled by the test, and keeps the panel's root factory.
struct ElementFactories : testing::Test {
    // The fill has to be in place before Show, because it runs while the panel is being built;
    // when Open returns, it has run and root is set. Fills capture locals of the test by
    // reference, so a local used by a stored callback must live as long as that callback can run.
    void Open(std::function<void(IElementFactory&)> fill) {
        TestPanel::fill = [this, fill](IElementFactory& factory) {
            root = &factory;
            fill(factory);
        };
        program.Service()->Show();
        program.Step();
    }

    TesterGUIProgram program;
    // Null until the fill has run, so use it only after Open. The fixture does not own the
    // factory.
    IElementFactory* root = nullptr;
};

TEST_F(ElementFactories, ABranchIsExpandedOnlyWhileEverySectionUpToThePanelIsOpen) {
    std::shared_ptr<IElementFactory> sub, row, inner;
    Open([&](IElementFactory& factory) {
        sub = Add::AddSubFactory(factory, "Sub");
        row = Add::AddRow(*sub, "Row");
        inner = Add::AddSubFactory(*sub, "Inner");
    });
    // A branch counts as expanded when the section's own flag and the flags of the sections around
    // it are all set. With only inner shut, sub's branch is still open; with only the panel shut,
    // both branches are shut although their own flags are set.
    const struct {
        bool panel, sub, inner;
        bool subBranch, innerBranch;
    } cases[] = {
        {false, true, true, false, false},
        {true, false, true, false, false},
        {true, true, false, true, false},
        {true, true, true, true, true},
    };
    for (const auto& c : cases) {
        // All three flags are set anew for each case, so no case depends on the one before it.
        root->SetIsExpanded(c.panel);
        sub->SetIsExpanded(c.sub);
        inner->SetIsExpanded(c.inner);
        EXPECT_EQ(sub->IsBranchExpanded(), c.subBranch);
        EXPECT_EQ(inner->IsBranchExpanded(), c.innerBranch);
        EXPECT_FALSE(row->IsBranchExpanded()); // A row is no section.
    }
}

TEST_F(ElementFactories, WorkEveryIntervalRunsWhileShownAndSkipsAShutBranch) {
    int rows = 0, sections = 0, always = 0;
    std::shared_ptr<IElementFactory> row;
    Open([&](IElementFactory& factory) {
        row = Add::AddRow(factory, "Row");
        // The last argument ties the work to the branch of the factory it is given. A row's branch
        // is never expanded, so this count stays at 0 even once the panel is open.
        Add::ExecuteEvery(
            *row, [&] { ++rows; }, 100, true);
        Add::ExecuteEvery(
            factory, [&] { ++sections; }, 100, true);
        Add::ExecuteEvery(
            factory, [&] { ++always; }, 100);
    });
    // At 100 ms an interval, 0.55 s has room for five runs. Asking for at least four leaves slack
    // for runs that wait for the next frame.
    program.StepSeconds(0.55);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(sections, 0);
    EXPECT_GE(always, 4);
    root->SetIsExpanded(true);
    program.StepSeconds(0.55);
    EXPECT_GE(sections, 4);
    EXPECT_EQ(rows, 0);

    program.Service()->Hide();
    // The count is taken after Hide, so a run during the steps before it does not matter. Half a
    // second would hold about five more runs if the work went on.
    const int before = always;
    program.StepSeconds(0.5);
    EXPECT_EQ(always, before);
}

TEST_F(ElementFactories, AConfirmationActsOnlyOnConfirmAndCancelShutsIt) {
    int confirmed = 0;
    Ref<Foldout> confirmation;
    Open([&](IElementFactory& factory) {
        confirmation = Add::AddConfirmation(factory, "Quit", [&] { ++confirmed; });
        factory.SetIsExpanded(true);
    });
    EXPECT_FALSE(confirmation->IsExpanded());
    program.Tap("Quit/title");
    // Confirming runs the callback but leaves the section open; cancelling shuts it without
    // running the callback, so the count stays at 1.
    program.Tap("Quit/Confirm");
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(confirmation->IsExpanded());
    program.Tap("Quit/Cancel");
    EXPECT_FALSE(confirmation->IsExpanded());
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ElementFactories, ParameterControlsStartAtTheStoredValueAndStoreOnlyChanges) {
    // Written before the panel is built, so that the slider finds it: it starts at 0.5 and not at
    // its default of 0.9.
    Preferences::SetString("TesterGuiPrefs_stored", "0.5");
    Ref<Slider> stored, fresh;
    Ref<Toggle> toggle;
    std::vector<float> heard;
    Open([&](IElementFactory& factory) {
        stored = factory.GetSlider("Stored", "stored", 0.9f, [&](float value) { heard.push_back(value); });
        // The empty callback is allowed: a later SetValue on this slider still stores its value.
        fresh = factory.GetSlider("Fresh", "fresh", 0.25f, {});
        toggle = factory.GetToggle("Lines", "lineNumbers", {}, true);
        factory.Add(*stored);
        factory.Add(*fresh);
        factory.Add(*toggle);
    });
    EXPECT_EQ(stored->Value(), 0.5f);
    EXPECT_EQ(fresh->Value(), 0.25f);
    EXPECT_TRUE(toggle->Value());
    // Showing a default must not write it to the store, and taking over a stored value must not
    // call the listener.
    EXPECT_FALSE(Preferences::Has("TesterGuiPrefs_fresh"));
    EXPECT_FALSE(Preferences::Has("TesterGuiPrefs_lineNumbers"));
    EXPECT_TRUE(heard.empty());

    fresh->SetValue(0.75f);
    toggle->SetValue(false);
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_fresh"), "0.75");
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_lineNumbers"), "False");
    stored->SetValue(2); // Clamped to the slider's range.
    // The listener hears the clamped value, 1 and not 2, and the same value goes to the store.
    EXPECT_EQ(heard, std::vector<float>{1});
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_stored"), "1");
}

TEST_F(ElementFactories, TextFieldsAndDropDownsReportEachChange) {
    Ref<TextField> field;
    Ref<DropDown> choice;
    Ref<Elements::IBoolStatusDisplay> status;
    std::vector<std::string> heard;
    Open([&](IElementFactory& factory) {
        field = Add::AddTextField(factory, "Custom:", "abc", [&](const std::string& text) { heard.push_back(text); });
        choice = Add::AddDropdownField(factory, "Mode", [&](const std::string& text) { heard.push_back(text); },
                                       {"fast", "slow"});
        status = Add::AddBoolStatus(factory, "Ready", false);
        factory.SetIsExpanded(true);
    });
    EXPECT_EQ(field->Value(), "abc");
    // No choice is given when the field is made, so the first option is the one selected.
    EXPECT_EQ(choice->Value(), "fast");
    EXPECT_TRUE(choice->HasClass("dropdownField"));
    program.Tap("Custom:"); // The first tap selects the text, so typing replaces it.
    program.Type("d");
    choice->SetValue("slow");
    // Setting the value it already has is no change, so "slow" is heard once.
    choice->SetValue("slow");
    EXPECT_EQ(heard, (std::vector<std::string>{"d", "slow"}));
    EXPECT_EQ(choice->Index(), 1);

    EXPECT_FALSE(status->GetVisualElement().HasClass("boolStatusBoxActive"));
    status->SetValue(true);
    EXPECT_TRUE(status->GetVisualElement().HasClass("boolStatusBoxActive"));
}

TEST_F(ElementFactories, AProgressBarClampsAndRoundsHalvesToEven) {
    Ref<Elements::IProgressBar> bar;
    Open([&](IElementFactory& factory) { bar = Add::AddProgressBar(factory, "Loading"); });
    // Halves are exact here: 0.125 is 12.5 percent and goes down to the even 12, while 0.375 is
    // 37.5 percent and goes up to the even 38. Values outside the range end at 0 or 100.
    const struct {
        float set;
        bool byPercent;
        int percent;
    } cases[] = {{250, true, 100}, {0.125f, false, 12}, {0.375f, false, 38}, {-3, false, 0}, {0.5f, false, 50}};
    for (const auto& c : cases) {
        c.byPercent ? bar->SetPercent(c.set) : bar->SetNormalizedValue(c.set);
        EXPECT_EQ(bar->Percent(), c.percent) << c.set;
    }
    bar->SetNormalizedValue(0.25f);
    bar->SetRightToLeft(true);
    // Filling from the right turns the fill round: 100 - 25 = 75.
    EXPECT_EQ(bar.As<Foldouts::ProgressBar>()->FillPercent(), 75);
    bar->SetText("");
    // An empty text hides the label and does not leave a blank one on the bar.
    EXPECT_FALSE(bar->GetVisualElement().ChildAt(0)->IsDisplayed());
}

TEST_F(ElementFactories, RowsValuesAndTheOnOffRowShowWhatTheyAreGiven) {
    std::shared_ptr<IElementFactory> row;
    Ref<Element> missing, copyable, onOff;
    int ons = 0, offs = 0;
    Open([&](IElementFactory& factory) {
        row = Add::AddRow(factory);
        missing = Add::AddValueLabel(factory, "Id", std::nullopt, true);
        copyable = Add::AddCopiableValue(factory, "Token", "abc");
        // GetOnOffToggle is called on the concrete factory. The static cast checks nothing at run
        // time, so it relies on the panel handing out this very type.
        auto& own = static_cast<Foldouts::ElementFactory&>(factory);
        onOff = own.GetOnOffToggle(
            "Ads", true, [&] { ++ons; }, [&] { ++offs; });
        factory.Add(*onOff);
        factory.SetIsExpanded(true);
    });
    // A row made without a name still has its label as first child, only hidden, so that SetText
    // can bring it up later.
    const Ref<Label> rowLabel = row->Content().ChildAt(0).As<Label>();
    EXPECT_FALSE(rowLabel->IsDisplayed());
    row->SetText("Named");
    EXPECT_TRUE(rowLabel->IsDisplayed());

    EXPECT_TRUE(missing->Query<Label>()->HasClass("dimText"));
    EXPECT_EQ(missing->ChildAt(1).As<Label>()->Text(), "no value");
    // The value that is missing gets no button, so the tap on "Copy" lands on the other row and
    // puts "abc" on the clipboard.
    EXPECT_FALSE(missing->Query<Button>());
    program.Tap("Copy");
    EXPECT_EQ(engine::Application::Clipboard(), "abc");

    EXPECT_EQ(onOff->ChildAt(0).As<Label>()->Text(), "Ads : True");
    // Building the row with its state on must call neither callback; only a tap does.
    EXPECT_EQ(ons + offs, 0);
    program.Tap("Off");
    EXPECT_EQ(offs, 1);
    EXPECT_EQ(onOff->ChildAt(0).As<Label>()->Text(), "Ads : False");
    EXPECT_FLOAT_EQ(onOff->ChildAt(2)->Opacity(), 0.4f);
}

TEST_F(ElementFactories, AResultGoesIntoThePanelAndTheLog) {
    // The button keeps a reference to the factory and uses it on the tap, long after the fill has
    // returned, so the factory must live as long as the panel's content.
    Open([&](IElementFactory& factory) { Add::AddButton(factory, "Go", [&factory] { factory.LogResult("done"); }); });
    root->SetIsExpanded(true);
    program.Tap("Go");
    EXPECT_TRUE(program.HasLogged("[Test Panel] done"));
    // The result is appended, so it is the last child, after the button.
    EXPECT_EQ(root->Content().ChildAt(root->Content().ChildCount() - 1).As<Label>()->Text(), "done");
}

TEST_F(ElementFactories, FactoriesHearOfEveryLaterHide) {
    int destroyed = 0;
    Open([&](IElementFactory& factory) {
        factory.Destroyed() += [&] { ++destroyed; };
        Add::AddLabel(factory, "x");
    });
    program.Service()->Hide();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ElementFactories, ALogKeepsTheNewestLinesAndCountsTheRest) {
    Ref<Foldouts::ILogFoldout> log;
    Open([&](IElementFactory& factory) { log = Add::AddLogFoldout(factory, "Events"); });
    // The log is known only by its interface; the cast reaches the section's title and rows, and
    // holds only while the log's visual element is a Foldout.
    auto& section = static_cast<Foldout&>(log->GetVisualElement());
    for (int line = 1; line <= 11; ++line)
        log->Log(fmt::format("line {}", line));
    // The title counts all lines logged, while ten are kept: after 11 lines one has been removed,
    // and a notice in the first place says so.
    EXPECT_EQ(section.Text(), "Events (11)");
    EXPECT_EQ(section.ChildAt(0).As<Label>()->Text(), "<color=#888888>1 lines removed</color>");
    for (int line = 12; line <= 15; ++line)
        log->Log(fmt::format("line {}", line));
    EXPECT_EQ(section.ChildCount(), 11);
    EXPECT_EQ(section.ChildAt(0).As<Label>()->Text(), "<color=#888888>5 lines removed</color>");
    EXPECT_EQ(section.ChildAt(1)->ChildAt(1).As<Label>()->Text(), "line 6");
    EXPECT_EQ(section.ChildAt(1)->ChildAt(0).As<Label>()->Text().back(), 's');

    log->Clear();
    log->SetLogTimes(false);
    log->LogSent("ping");
    EXPECT_EQ(section.Text(), "Events (1)");
    // Clear also resets the count and drops the notice. With times off, the row is a plain label
    // and not a pair of time and text.
    EXPECT_EQ(section.ChildCount(), 1);
    EXPECT_EQ(section.ChildAt(0).As<Label>()->Text(), "→ ping");
    EXPECT_TRUE(section.ChildAt(0)->HasClass("logRow"));
    EXPECT_FLOAT_EQ(section.Opacity(), 0.7f); // Shut, so no flash.
}

TEST_F(ElementFactories, ALineFlashesAnOpenLogThatThenSettlesJustAboveItsRestingOpacity) {
    Ref<Foldouts::ILogFoldout> log;
    Open([&](IElementFactory& factory) { log = Add::AddLogFoldout(factory, ""); });
    // The panel and the section both have to be open before the line is logged, as a shut log does
    // not flash.
    root->SetIsExpanded(true);
    auto& section = static_cast<Foldout&>(log->GetVisualElement());
    section.SetExpanded(true);
    log->Log("hello");
    EXPECT_FLOAT_EQ(section.Opacity(), 1);
    program.StepSeconds(1);
    // The fade nears 0.7 without reaching it within the second, hence a narrow band and no test
    // for equality.
    EXPECT_GT(section.Opacity(), 0.7f);
    EXPECT_LT(section.Opacity(), 0.72f);
    EXPECT_EQ(section.Text(), "Logs (1)");
}

} // namespace
} // namespace Halvern::TesterGUI
