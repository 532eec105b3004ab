/*
 * Checks how texts and numbers are written for a language: texts come from a table in an asset
 * file, with the chosen language kept across a restart, and numbers get the decimal mark of a
 * language and country.
 */
#include "engine/localisation/Localisation.h"
#include "engine/localisation/NumberFormat.h"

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

    // Only the first of these counts as a change: the second repeats the current language and the
    // third is unknown.
    for (const char* code : {"ar", "ar", "xx"})
        Localisation::Select(code);
    EXPECT_EQ(changes, 1);
    program.Restart();
    EXPECT_EQ(Localisation::Text("Test", "DAY", {3}), "اليوم 3");
    // A missing key is shown as it stands and logs one error, which is taken below.
    EXPECT_EQ(Localisation::Text("Test", "NIGHT"), "NIGHT");
    EXPECT_EQ(program.TakeErrors("NIGHT"), 1);
}

} // namespace

namespace {

TEST(NumberFormat, ADecimalMarkFollowsTheLanguageAndTheCountry) {
    // The country can overrule the language: de takes a comma in DE but a point in CH. Unknown or
    // empty codes keep the point, and thousands are not grouped.
    const struct {
        const char* language;
        const char* country;
        const char* written; ///< "-1234.5", as that place writes it.
    } cases[] = {
        {"en", "US", "-1234.5"}, {"de", "DE", "-1234,5"}, {"fr", "FR", "-1234,5"}, {"pt", "BR", "-1234,5"},
        {"de", "CH", "-1234.5"}, {"ar", "EG", "-1234.5"}, {"xx", "YY", "-1234.5"}, {"", "", "-1234.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::NumberFormat::Of(c.language, c.country).Write("-1234.5"), c.written)
            << c.language << "_" << c.country;
    // A number without a decimal mark passes through unchanged.
    EXPECT_EQ(engine::NumberFormat::Of("de", "DE").Write("750"), "750");
}

} // namespace
