/*
 * Checks that preferences and records survive being written and read back, also when a write
 * fails, a file is broken or a value has no plain form in JSON. The preference tests end the
 * program in different ways and start it again, so that values must come from the disk. The record
 * tests export to text and import it again.
 */
#include "base/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/RecordDatabase.h"
#include "tests/support/Program.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Preferences, SurviveACrashAfterTheFrameAndABrokenFile) {
    test::Program program;
    Preferences::SetInt("index", 3);
    Preferences::SetString("text", "two\nlines");
    program.Step();
    // Ends the program without the work of an orderly quit, so the step before must already have
    // written the file.
    program.Kill();
    program.Restart();
    EXPECT_EQ(Preferences::GetInt("index"), 3);
    EXPECT_EQ(Preferences::GetString("text"), "two\nlines");
    // A value of another type counts as missing and gives the default.
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);

    base::ReplaceFile(program.DataFolder() + "/preferences.json", "[");
    program.Restart();
    EXPECT_FALSE(Preferences::Has("index"));
    EXPECT_EQ(program.TakeErrors("preferences cannot be read"), 1);
}

TEST(Preferences, AWriteThatFailsIsToldOnceAndTriedAgainOnAChangeOrAfterAPause) {
    test::Program program;
    const std::string path = program.DataFolder() + "/preferences.json";
    // A folder in the place of the file makes every write fail until it is removed.
    const auto block = [&] {
        std::filesystem::remove_all(path);
        base::CreateFolder(path);
    };
    const auto unblock = [&] { std::filesystem::remove_all(path); };

    block();
    Preferences::SetInt("index", 1);
    program.StepSeconds(25); // Tried at once and after each pause of ten seconds.
    EXPECT_EQ(program.TakeErrors("preferences.json"), 1);
    unblock();
    program.Step();
    EXPECT_FALSE(base::FileExists(path)); // Nothing has changed, and the pause has not passed.
    Preferences::SetInt("index", 2);
    program.Step();
    EXPECT_TRUE(base::FileExists(path));
    EXPECT_TRUE(program.HasLogged("written again, after 3 tries that failed"));

    block();
    Preferences::SetInt("index", 3);
    program.Step();
    unblock();
    // Just longer than the pause, so the waiting value is tried again without a new change. The
    // kill after it proves that it reached the disk.
    program.StepSeconds(10.1);
    program.Kill();
    program.Restart();
    EXPECT_EQ(Preferences::GetInt("index"), 3);

    block();
    Preferences::SetInt("index", 4);
    // Two tries fall into these 15 seconds, at once and after ten, and quitting makes the third
    // that the last message counts.
    program.StepSeconds(15);
    program.Quit();
    // One error for the failure before the restart, not taken until now, and one for this one.
    EXPECT_EQ(program.TakeErrors("preferences.json"), 2);
    EXPECT_EQ(program.TakeErrors("The preferences were not written: 3 tries failed."), 1);
}

TEST(RecordDatabase, ValuesAreSharedOrderedAndTyped) {
    test::Program program;
    RecordDatabase database;
    EXPECT_FALSE(database.Get<int>({"T", "E", "a"}));
    database.Add({"T", "E", "a"}, std::make_shared<int>(1));
    *database.Get<float>({"T", "E", "b"}) = 0.1f;
    EXPECT_TRUE(database.Set({"T", "E", "a"}, std::make_shared<int>(2)));
    // Set replaces only what is there already; "c" stays absent, as the export shows.
    EXPECT_FALSE(database.Set({"T", "E", "c"}, std::make_shared<int>(2)));
    EXPECT_FALSE(database.Get<bool>({"T", "E", "a"}));
    EXPECT_THROW(database.Add({"T", "E", "a"}, std::make_shared<int>(3)), base::InvalidOperationError);

    const std::string text = R"({"T":{"E":{"a":{"int":2},"b":{"float":0.1}}}})";
    EXPECT_EQ(database.Export(), text);
    for (const char* bad : {"", "[]", R"({"T":{"E":{"a":{"int":"2"}}}})", R"({"T":{"E":{"a":{"what":1}}}})"})
        EXPECT_THROW(database.Import(bad), base::FormatError) << bad;
    // Imports that fail, even deep inside the text, leave the earlier contents untouched.
    EXPECT_EQ(database.Export(), text);
}

TEST(RecordDatabase, ANumberThatIsNotFiniteDoesNotSpoilTheRest) {
    test::Program program;
    const RecordDatabase::Key key{"World", "Box", "Position"};
    RecordDatabase database;
    // JSON has no form for these two numbers. Each becomes 0 while the finite part keeps its 3,
    // and the text stays readable.
    database.Add(key, std::make_shared<base::Vec3>(base::Vec3{NAN, -INFINITY, 3}));
    database.Import(database.Export());
    EXPECT_EQ(*database.Find<base::Vec3>(key), (base::Vec3{0, 0, 3}));
}

TEST(RecordDatabase, ASavedNegativeZeroReadsBackAsItself) {
    test::Program program;
    // Too small for a float, the last part reads as -0, which used to be saved as the whole number 0.
    RecordDatabase database;
    database.Import(R"({"":{"":{"":{"rotation":[0,1,0,-4e-318]}}}})");
    const std::string saved = database.Export();
    database.Import(saved);
    EXPECT_EQ(database.Export(), saved);
    // A comparison with 0 couldn't tell, because -0 equals 0; only the sign bit does.
    EXPECT_TRUE(std::signbit(database.Find<base::Quat>({"", "", ""})->w));
}

} // namespace
