/*
 * Checks that the console is one object, created with the service and seated in the output column
 * at each showing, and that a preference toggle reads and writes its stored value.
 */
#include "sdk/testergui/configuration/PrefsToggle.h"
#include "tests/sdk/testergui/TesterGUIFixture.h"

namespace Halvern::TesterGUI {
namespace {

using namespace engine::elements;

TEST(TesterGUIConsole, TheConsoleTakesThePlaceOfTheOutputColumnsScrollViewAndOutlivesEachShowing) {
    TesterGUIProgram program;
    const auto console = program.Service()->Console();
    ASSERT_TRUE(console);
    for (int showing = 0; showing < 2; ++showing) {
        program.Service()->Show();
        const Ref<Element> column = program.Find("OutputPanel");
        // The console's element has replaced the column's scroll view, so a query for one below
        // finds nothing.
        EXPECT_EQ(console->GetVisualElement().Parent(), column);
        EXPECT_FALSE(column->Query<ScrollView>());
        program.Service()->Hide();
        program.Step();
        EXPECT_EQ(program.Service()->Console(), console) << "the same console, kept between showings";
    }
}

TEST(TesterGUIConsole, APreferenceToggleStartsAtItsStoredValueAndKeepsItsChanges) {
    TesterGUIProgram program;
    engine::Preferences::SetString("TesterGuiPrefs_Verbose", "True");
    // The second argument is just a fallback: the stored "True" wins over false here, and the
    // stored "False" wins over true at the end.
    const Ref<Configuration::PrefsToggle> toggle = Configuration::PrefsToggle::Create("Verbose", false);
    EXPECT_TRUE(toggle->Value());
    toggle->SetValue(false);
    EXPECT_EQ(engine::Preferences::GetString("TesterGuiPrefs_Verbose"), "False");
    EXPECT_FALSE(Configuration::PrefsToggle::Create("Verbose", true)->Value());
}

} // namespace
} // namespace Halvern::TesterGUI
