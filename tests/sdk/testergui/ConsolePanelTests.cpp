/*
 * Tests the console from a single line up to the whole panel. Bare line handlers check how text is
 * cut and coloured, without a program running. The panel tests boot the GUI with the Console
 * section open, tap controls by "section/name" paths and compare the rows on screen, the stored
 * lists, the status line and the saved preferences. Startup may log lines of its own, so message
 * counts are taken relative to an earlier count or after a clear.
 */
#include "engine/ui/elements/ListView.h"
#include "sdk/testergui/Styles.h"
#include "sdk/testergui/console/ConsoleFoldout.h"
#include "sdk/testergui/console/StatusDisplayer.h"
#include "tests/sdk/testergui/ConsoleFixture.h"
#include "tests/sdk/testergui/TesterGUIFixture.h"

namespace Halvern::TesterGUI::Output {
namespace {

using namespace engine::elements;
using engine::Preferences;

// Lengths are counted in characters, not bytes: cutting by bytes could split an "é", which takes
// two bytes in UTF-8.
TEST(ConsoleLines, ATrimmedZoomedOrNumberedLineIsCutByCharacters) {
    // 500 characters but 501 bytes.
    const std::string long500 = std::string(499, 'a') + "é";
    std::string thousand;
    // Each digit is its position modulo 10, so a window that starts one place off shows at once.
    for (int i = 0; i < 1000; ++i)
        thousand += char('0' + i % 10);
    const struct {
        // -1 turns trimming off. "ééé" is 6 bytes yet fits a limit of 3, while a limit of 2 keeps
        // two letters and adds the note.
        int maxLength;
        bool zoom, numbers;
        std::string text;
        // The zoom's default window starts at character 20 and is 200 long. Ten digits end before
        // it, so the brackets stay empty. With 25 x, one ü and 300 y, the window takes 5 x, the ü
        // and 194 y, which makes 200.
        std::string shown;
    } cases[] = {
        {300, false, false, long500, std::string(300, 'a') + " (log trimmed)"},
        {-1, false, false, long500, long500},
        {3, false, false, "ééé", "ééé"},
        {2, false, false, "ééé", "éé (log trimmed)"},
        {300, true, false, "0123456789", "〖   〗"},
        {300, true, false, thousand, "〖  " + thousand.substr(20, 200) + " 〗"},
        {300, true, false, std::string(25, 'x') + "ü" + std::string(300, 'y'),
         "〖  xxxxxü" + std::string(194, 'y') + " 〗"},
        {300, false, true, "plain", "42 plain"},
    };
    for (const auto& c : cases) {
        ConsoleLineHandlerConfiguration config;
        config.maxMessageLen = c.maxLength;
        config.useMessageZoom = c.zoom;
        config.lineNumbers = c.numbers;
        const ConsoleLineHandler lines(config);
        // The 42 is the message's sequence number, shown in front of the text when line numbers
        // are on.
        EXPECT_EQ(lines.LineText({c.text, LogType::Log, 42}), c.shown) << c.text.substr(0, 30);
    }
}

TEST(ConsoleLines, ThePresetListedFirstColoursALineAndOtherwiseItsKindDoes) {
    ConsoleLineHandlerConfiguration config;
    // Leaves exactly these two presets enabled, so that one message can match both.
    for (auto& preset : config.settings.colorFilters)
        preset.enabled = preset.filterString == "the" || preset.filterString == "Advertisements";
    // The handler follows later changes to the configuration: the switches flipped below take
    // effect without a new handler. The configuration therefore has to outlive it.
    const ConsoleLineHandler lines(config);
    const ConsoleMessage both{"the Advertisements are in", LogType::Log, 1};
    const ConsoleMessage warning{"careful now", LogType::Warning, 2};
    EXPECT_EQ(lines.LineColor(warning), Styles::UIStyles::warningColor);
    EXPECT_EQ(lines.LineColor({"broken", LogType::Error, 3}), Styles::UIStyles::errorColor);
    // An assert gets the normal colour, not that of an error.
    EXPECT_EQ(lines.LineColor({"asserted", LogType::Assert, 3}), Styles::UIStyles::normalColor);
    config.enableColorFiltering = true;
    // "the" comes first in the text, but "Advertisements" comes first in the preset list and
    // decides the colour.
    EXPECT_EQ(lines.LineColor(both), (base::Color{0.6f, 0.4f, 0.8f, 1}));
    // Once filtering is on, a line that matches no preset is dimmed, even a warning that had its
    // own colour before.
    EXPECT_EQ(lines.LineColor(warning), Styles::UIStyles::dimColor);
    EXPECT_EQ(lines.LineColor({"THE END", LogType::Log, 4}), Styles::UIStyles::dimColor);
    config.caseInsensitive = true;
    // The same line was dim a moment ago; ignoring case, "THE" now matches the preset "the".
    EXPECT_EQ(lines.LineColor({"THE END", LogType::Log, 4}), (base::Color{0.6f, 0.7f, 0.4f, 1}));
}

/// The tester GUI open, with the "Console" panel open in it.
struct ConsolePanel : testing::Test {
    ConsolePanel() {
        program.Ship(R"({"TesterGUIConfigNode": {"enabledStatusConfiguration": {"foldoutStatus": [
            {"foldoutName": "ConsoleLogReplayFoldout", "enabled": true}]}}})");
        // Names the section to open. It is stored before the restart, so that the booted program
        // finds it.
        Preferences::SetString("TesterGuiPrefs_FoldoutPref", "Console");
        program.Restart();
        program.Boot();
    }
    void Open() {
        program.Service()->Show();
        program.Step(2);
    }
    std::string Status() const { return program.Find("statusBar")->Query<Label>()->Text(); }
    /// What the rows on screen show, top first.
    static std::vector<std::string> Rows() {
        // The list also keeps row elements that are not displayed at the moment, so those are
        // skipped.
        const Ref<engine::elements::ListView> list = TheConsole().ListView();
        std::vector<std::string> shown;
        for (const Ref<Element>& row : list->Children()) {
            if (row->IsDisplayed())
                shown.push_back(row.As<Label>()->Text());
        }
        return shown;
    }
    // Reads the list the console currently shows, filtered or not, including messages scrolled out
    // of sight.
    static std::vector<std::string> Listed() {
        std::vector<std::string> texts;
        for (const ConsoleMessage& message : TheConsole().GetList().Items())
            texts.push_back(message.message);
        return texts;
    }

    TesterGUIProgram program;
};

TEST_F(ConsolePanel, OnlyTheRowsOnScreenExistAndTheyFollowTheNewestLine) {
    Open();
    // Far more messages than fit on screen; the row count below has to stay under 200 all the
    // same.
    for (int i = 1; i <= 3100; ++i)
        base::LogInfo("line {}", i);
    program.Step(2);
    const Ref<engine::elements::ListView> list = TheConsole().ListView();
    EXPECT_GT(list->RowCount(), 5);
    EXPECT_LT(list->RowCount(), 200);
    EXPECT_EQ(Rows().back(), "line 3100");

    TheConsole().Clear();
    // Enough lines to overflow the view, so that following the newest one needs an offset above 0.
    for (int i = 1; i <= 200; ++i)
        base::LogInfo("again {}", i);
    program.Step();
    const float bottom = list->Offset();
    EXPECT_GT(bottom, 0);
    base::LogWarning("one more");
    program.Step();
    EXPECT_GT(list->Offset(), bottom);
    program.Tap("Console/Auto scroll");
    EXPECT_FALSE(TheConsole().AutoScroll());
    // Read after auto scroll is off and before the next line arrives, so any later movement would
    // be due to that line.
    const float kept = list->Offset();
    base::LogInfo("unfollowed");
    program.Step();
    EXPECT_EQ(list->Offset(), kept);
}

TEST_F(ConsolePanel, AnExceptionsRowHoldsItsWholeTraceAndTheNextRowStartsBelowIt) {
    Open();
    TheConsole().Clear();
    // Handed straight to the console with a trace of three lines, instead of going through the
    // log.
    TheConsole().HandleLog("boom", "at Shelf::Fill\nat Box::Open\nat Hands::Use", LogType::Exception);
    base::LogInfo("after");
    program.Step(2);
    std::vector<Ref<Element>> rows;
    for (const Ref<Element>& row : TheConsole().ListView()->Children()) {
        if (row->IsDisplayed())
            rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].As<Label>()->Text(), "boom\nat Shelf::Fill\nat Box::Open\nat Hands::Use");
    const auto trace = rows[0]->Widget().ScreenRect();
    const auto after = rows[1]->Widget().ScreenRect();
    // The trace row holds four lines of text against one in the next row. 3.5 leaves room for
    // spacing that does not grow with the number of lines.
    EXPECT_GT(trace.size.y, 3.5f * after.size.y);
    // Screen points have y up: the row below ends where the trace's row begins.
    EXPECT_NEAR(after.position.y + after.size.y, trace.position.y, 0.5);
}

TEST_F(ConsolePanel, EachButtonOfThePanelActsOnTheConsoleAndSaysSoOnTheStatusLine) {
    Open();
    for (int i = 1; i <= 40; ++i)
        base::LogInfo("line {}", i);
    // Includes whatever startup logged besides the 40 lines.
    const int before = OutputPanel::AllMessages().Count();
    program.Tap("Console/Clear half of messages");
    EXPECT_EQ(Status(), "Cleared half of messages");
    // Half is rounded down: of 41 messages 20 go and 21 stay.
    EXPECT_EQ(OutputPanel::AllMessages().Count(), before - before / 2);

    program.Tap("Console/Copy to clipboard");
    EXPECT_EQ(Status(), "Copied Console to Clipboard");
    const std::string& copied = engine::Application::Clipboard();
    EXPECT_TRUE(copied.ends_with("line 40\n\n")) << copied.substr(copied.size() - 30);
    EXPECT_EQ(OutputPanel::AllMessages().Items().back().message, fmt::format("copied {}", before - before / 2));

    program.Tap("Console/Clear");
    EXPECT_EQ(Status(), "Cleared console");
    EXPECT_EQ(OutputPanel::AllMessages().Count(), 0);
    // With the list just emptied there is nothing to halve, and the status line says so instead of
    // claiming success.
    program.Tap("Console/Clear half of messages");
    EXPECT_EQ(Status(), "Not enough messages");

    program.Tap("Console/Show console");
    EXPECT_FALSE(program.Find("OutputPanel")->IsDisplayed());
    program.Tap("Console/Show console");
    EXPECT_TRUE(program.Find("OutputPanel")->IsDisplayed());

    base::LogInfo("numbered");
    program.Tap("Console/Line numbers");
    program.Step();
    // Read from the stored message, because numbering did not restart with the clear above.
    const int number = OutputPanel::AllMessages().Items().back().sequenceNumber;
    EXPECT_EQ(Rows().back(), fmt::format("{} numbered", number));
    // The choice is stored under two keys, one after the setting and one after the toggle's label,
    // and both must agree.
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_lineNumbers"), "True");
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_Line numbers"), "True");

    // The bar over the list: "Clear" empties it, "More" opens and closes the panel.
    program.Tap("consoleTopBar/Clear");
    EXPECT_EQ(OutputPanel::AllMessages().Count(), 0);
    program.Tap("consoleTopBar/More");
    EXPECT_FALSE(TheConsole().ConsolePanel()->Section()->IsExpanded());
    program.Tap("consoleTopBar/More");
    EXPECT_TRUE(TheConsole().ConsolePanel()->Section()->IsExpanded());
    program.Tap("consoleTopBar/Auto Scroll");
    EXPECT_FALSE(TheConsole().AutoScroll());
}

TEST_F(ConsolePanel, TheTextMatchFiltersTheListIgnoringCaseOrInvertedAndRemembersItsChoices) {
    Open();
    base::LogInfo("Error while loading");
    base::LogInfo("all is fine");
    // Lets the option "error" match "Error while loading".
    program.Tap("Console/Case insensitive");
    // The options have to be unfolded before they can be tapped.
    TheConsole().ConsolePanel()->TextMatch()->Content()->SetExpanded(true);
    program.Step();
    program.Tap("Text match/Enabled");
    // A fresh install selects every option at once.
    EXPECT_EQ(TheConsole().ConsolePanel()->TextMatch()->CurrentFilter().size(), 5u);
    // Tapping a selected option deselects it. With these four gone, "error" is the one left, as
    // the end of the status text confirms.
    for (const char* other : {"OrbkitSelector", "Advertisements", "CrossPromotion", "Supermarket"})
        program.Tap(fmt::format("Text match/{}", other));
    EXPECT_THAT(Listed(), testing::ElementsAre("Error while loading"));
    EXPECT_TRUE(Status().starts_with("Filtered 1 vs ")) << Status();
    EXPECT_TRUE(Status().ends_with(" (error)")) << Status();
    // The key joins the option's name and its group's name with nothing between them.
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_AdvertisementsPreconfigured Filters"), "False");

    program.Tap("Console/Exclude (invert)");
    EXPECT_THAT(Listed(), testing::Contains("all is fine"));
    EXPECT_THAT(Listed(), testing::Not(testing::Contains("Error while loading")));

    // The tester's own text joins the options.
    program.Tap("Console/Exclude (invert)");
    // Tapping the field gives it the keyboard, so the typed text lands there. Typing also switches
    // the custom filter on, without a tap on its toggle.
    program.Tap("Text match/Custom:");
    program.Type("fine");
    program.Step();
    EXPECT_TRUE(TheConsole().ConsolePanel()->TextMatch()->UseCustomToggle()->Value());
    // A line is listed if it matches any selected option: "error" finds the first line, "fine" the
    // second.
    EXPECT_THAT(Listed(), testing::ElementsAre("Error while loading", "all is fine"));
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_Custom Filter"), "fine");
    program.Tap("Text match/Use Custom Filter");
    EXPECT_THAT(Listed(), testing::ElementsAre("Error while loading"));

    program.Tap("Text match/Enabled");
    EXPECT_EQ(Status(), "Filters disabled. ");
    // Compares addresses: with filters off, the console shows the full list itself and not a copy
    // of it.
    EXPECT_EQ(&TheConsole().GetList(), &OutputPanel::AllMessages());
}

TEST_F(ConsolePanel, ColourPresetsAndTheZoomChangeHowTheRowsShow) {
    Open();
    // A reference to the console's own settings, so each tap shows up here directly.
    ConsoleLineHandlerConfiguration& lines = TheConsole().LineConfig();
    TheConsole().ConsolePanel()->CustomColors()->Content()->SetExpanded(true);
    program.Step();
    program.Tap("Custom colors/Enabled");
    EXPECT_TRUE(lines.enableColorFiltering);
    program.Tap("Custom colors/the");
    // "the" is the last preset in the list and was enabled until this tap.
    EXPECT_FALSE(lines.settings.colorFilters.back().enabled);
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_theCustom colors"), "False");
    program.Tap("Custom colors/Enabled");
    EXPECT_FALSE(lines.enableColorFiltering);

    const Ref<Foldout> zoom = program.Find("Substring zoom").As<Foldout>();
    zoom->SetExpanded(true);
    // 36 characters. A window from 20 skips 20 of the 30 x and shows ten of them with the word; a
    // start at 30 leaves just the word.
    base::LogInfo("{}", std::string(30, 'x') + "window");
    program.Step();
    program.Tap("Substring zoom/Enabled");
    program.Step();
    EXPECT_EQ(Rows().back(), "〖  " + std::string(10, 'x') + "window 〗");
    zoom->Query<Slider>("〖    Start")->SetValue(30);
    program.Step();
    EXPECT_EQ(Rows().back(), "〖  window 〗");
    const Ref<Slider> length = zoom->Query<Slider>("       Len    〗");
    length->SetValue(20);
    // The slider goes no lower than 40, so a request for 20 ends there, and the setting receives
    // the corrected number.
    EXPECT_EQ(length->Value(), 40);
    EXPECT_EQ(lines.zoomLength, 40);
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_zoomFrom"), "30");
}

// Does without the fixture, because this program has to be shipped with the section disabled
// before it starts.
TEST(ConsoleWithoutItsPanel, MoreSaysThatThePanelIsMissingAndTheListStillShows) {
    TesterGUIProgram program;
    program.Ship(R"({"TesterGUIConfigNode": {"enabledStatusConfiguration": {"foldoutStatus": [
        {"foldoutName": "ConsoleFoldout", "enabled": false}]}}})");
    program.Restart();
    program.Boot();
    program.Service()->Show();
    base::LogInfo("still listed");
    program.Step(2);
    program.Tap("consoleTopBar/More");
    EXPECT_EQ(program.TakeErrors("[TesterGUI:GetConsoleTop] Console Foldout not enabled? Exception "), 1);
    EXPECT_FALSE(program.Find("Console"));
    // Storing and listing messages does not depend on the section with the console's controls.
    EXPECT_EQ(std::ranges::count(TheConsole().GetList().Items(), "still listed", &ConsoleMessage::message), 1);
}

TEST_F(ConsolePanel, ANoticeFadesToDimWhiteAndASecondOneStartsTheFadeAgain) {
    Open();
    const Ref<Label> label = program.Find("statusBar")->Query<Label>();
    program.Service()->DisplayStatus("first");
    program.StepSeconds(0.25);
    // A quarter of a second in, the text is part of the way from 1 to its resting opacity of 0.4.
    EXPECT_LT(label->Opacity(), 0.9f);
    EXPECT_GT(label->Opacity(), 0.5f);
    program.Service()->DisplayStatus("second");
    EXPECT_EQ(label->Text(), "second");
    // Full opacity is back at once, with no frame in between. A second later this notice has faded
    // to its end as well.
    EXPECT_EQ(label->Opacity(), 1);
    program.StepSeconds(1);
    EXPECT_FLOAT_EQ(label->Opacity(), 0.4f);
}

} // namespace
} // namespace Halvern::TesterGUI::Output
