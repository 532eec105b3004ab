/*
 * Checks which files an oven makes again and which it leaves alone. Each Run uses a new Oven on
 * the same folder, so whatever one run knows of the last has to come from that folder.
 */
#include "base/Files.h"
#include "tools/bake/baking/Oven.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace bake {
namespace {

class OvenTest : public testing::Test {
protected:
    ~OvenTest() override { std::filesystem::remove_all(folder); }

    /// A recipe whose ingredients are "burnt" writes its file and then fails.
    int Run(const std::map<std::string, std::string>& files, const std::string& version = "1") {
        std::vector<Recipe> recipes;
        for (const auto& [name, text] : files)
            recipes.push_back({name, text, [text](const std::filesystem::path& file) {
                                   base::ReplaceFile(file, text);
                                   if (text == "burnt")
                                       throw std::runtime_error(text);
                               }});
        Oven oven(folder, version);
        oven.Bake(recipes, 2);
        // Reached only if the baking did not throw, so a failed run removes no leftovers.
        oven.RemoveLeftovers();
        return oven.BakedCount();
    }

    // The process number keeps test programs that run side by side apart. Tests within one process
    // share the name, which is why the destructor empties the place.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("oven-{}", getpid());
};

TEST_F(OvenTest, MakesOnlyWhatIsOutOfDate) {
    EXPECT_EQ(Run({{"a/bun", "flour"}, {"pie", "apple"}}), 2);
    EXPECT_EQ(Run({{"a/bun", "flour"}, {"pie", "apple"}}), 0);
    EXPECT_EQ(Run({{"a/bun", "flour"}, {"pie", "plum"}}), 1);
    std::filesystem::remove(folder / "pie");
    EXPECT_EQ(Run({{"a/bun", "flour"}, {"pie", "plum"}}), 1);
    // A new version makes the pie again from unchanged ingredients, and the bun, no longer among
    // the recipes, has its file removed.
    EXPECT_EQ(Run({{"pie", "plum"}}, "2"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "a/bun"));
}

TEST_F(OvenTest, AFailedFileIsNeverTakenForGood) {
    Run({{"pie", "apple"}});
    EXPECT_THROW(Run({{"bun", "flour"}, {"pie", "burnt"}}), std::runtime_error);
    // Just the pie is made: the bun was finished in the failed run and still counts. The pie's
    // ingredients equal those of the first run, but its file was overwritten since, so that
    // earlier success must not be used.
    EXPECT_EQ(Run({{"bun", "flour"}, {"pie", "apple"}}), 1);
    EXPECT_EQ(base::ReadFile(folder / "pie"), "apple");
}

} // namespace
} // namespace bake
