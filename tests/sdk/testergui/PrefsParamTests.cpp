/*
 * Checks how parameters keep a value in the preferences under a prefixed key, fall back to a
 * default and announce changes. The newer kinds hold their value in memory and skip a write that
 * changes nothing; PrefsParamPrefs goes to the store on each read and writes each time.
 */
#include "engine/storage/Preferences.h"
#include "sdk/testergui/configuration/PrefsParam.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace Halvern::TesterGUI::Configuration {
namespace {

using engine::Preferences;

struct PrefsParams : testing::Test {
    test::Program program;
};

TEST_F(PrefsParams, AChangeIsSavedAndAnnouncedOnceAndTheSameValueWritesNothing) {
    FloatParam split("TESTERGUI_LAYOUT", 34);
    int changes = 0;
    split.onChanged += [&] { ++changes; };
    // Equal to the default, so it is no change: nothing is stored and HasValue stays false.
    split.SetValue(34);
    EXPECT_FALSE(split.HasValue());
    EXPECT_EQ(changes, 0);

    split.SetValue(50);
    split.SetValue(50);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_TESTERGUI_LAYOUT"), "50");

    // Another parameter on the key reads the store when it is made; the first keeps what it holds in memory.
    Preferences::SetString("TesterGuiPrefs_TESTERGUI_LAYOUT", "20.5");
    EXPECT_EQ(split.Value(), 50);
    EXPECT_EQ(FloatParam("TESTERGUI_LAYOUT", 34).Value(), 20.5f);
    program.Restart();
    EXPECT_EQ(FloatParam("TESTERGUI_LAYOUT", 34).Value(), 20.5f);
}

TEST_F(PrefsParams, StoredTextReadsBackAsItsKind) {
    BoolParam("flag").SetValue(true);
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_flag"), "True");
    // A second object is made for the check, so the value must have come from the store and not
    // from memory.
    EXPECT_TRUE(BoolParam("flag").Value());
    FloatParam("tiny").SetValue(0.1f);
    // Written as the short "0.1", without the further digits of the float nearest to it.
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_tiny"), "0.1");
}

TEST_F(PrefsParams, ATextParameterTellsNoTextFromAnEmptyOne) {
    StringParam custom("Custom Filter");
    EXPECT_FALSE(custom.Value().has_value());
    int changes = 0;
    custom.onChanged += [&] { ++changes; };
    // Going from no text to an empty one is a change, so it is saved and announced; setting the
    // empty text again is not.
    custom.SetValue("");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(custom.HasValue());
    EXPECT_EQ(StringParam("Custom Filter").Value(), "");
    custom.SetValue("");
    EXPECT_EQ(changes, 1);
}

TEST_F(PrefsParams, UnreadableStoredTextIsReportedOnceAndTheDefaultStands) {
    Preferences::SetString("TesterGuiPrefs_zoomFrom", "abc");
    FloatParam zoom("zoomFrom", 20);
    EXPECT_EQ(zoom.Value(), 20);
    EXPECT_EQ(program.TakeErrors("Failed to parse stored value for key TesterGuiPrefs_zoomFrom=abc"), 1);
    // A failed read leaves the stored text as it was; only the next SetValue replaces it.
    EXPECT_EQ(Preferences::GetString("TesterGuiPrefs_zoomFrom"), "abc");
    zoom.SetValue(25);
    EXPECT_EQ(FloatParam("zoomFrom", 20).Value(), 25);
}

TEST_F(PrefsParams, TheOlderFormReadsTheStoreOnEveryUseAndSavesEveryWrite) {
    PrefsParamPrefs<float> older("opacity", 0.8f);
    EXPECT_FALSE(older.IsSet());
    EXPECT_EQ(older.Value(), 0.8f);
    int changes = 0;
    older.onChanged += [&] { ++changes; };
    // Here even a value equal to the default is written and announced, unlike with the newer
    // parameters.
    older.SetValue(0.8f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Preferences::GetString("PrefsParam_opacity"), "0.8");
    Preferences::SetString("PrefsParam_opacity", "0.5");
    // The same object sees what was put in the store behind its back, since it keeps no copy of
    // its own.
    EXPECT_EQ(older.Value(), 0.5f);
    EXPECT_TRUE(program.HasLogged("Writing PrefsParam_opacity = 0.8"));
}

} // namespace
} // namespace Halvern::TesterGUI::Configuration
