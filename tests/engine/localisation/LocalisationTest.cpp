#include "engine/localisation/Localisation.h"

#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace {

using engine::Localisation;

TEST(Localisation, TextsFollowTheLanguageAndTheChoiceIsRemembered) {
    test::Program program;
    program.WriteAsset("strings/Test/Days.json", R"({"DAY": ["Day {0}", "اليوم {0}"]})");
    int changes = 0;
    Localisation::LocaleChanged() += [&](const engine::Locale&) { ++changes; };
    EXPECT_EQ(Localisation::Text("Test", "DAY", {3}), "Day 3");

    for (const char* code : {"ar", "ar", "xx"})
        Localisation::Select(code);
    EXPECT_EQ(changes, 1);
    program.Restart();
    EXPECT_EQ(Localisation::Text("Test", "DAY", {3}), "اليوم 3");
    EXPECT_EQ(Localisation::Text("Test", "NIGHT"), "NIGHT");
    EXPECT_EQ(program.TakeErrors("NIGHT"), 1);
}

} // namespace
