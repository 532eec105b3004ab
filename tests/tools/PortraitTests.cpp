/*
 * Checks that a model's portrait is made once per language only where words can be seen on it.
 * Recipes builds a small art script and a table of signs in English and Arabic, and returns the
 * recipes without making any picture; the first test compares their names and ingredients. The
 * last test looks at the finished portraits among the shipped resources instead.
 */
#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Resources.h"
#include "tests/support/Program.h"
#include "tools/bake/baking/shapes/ModelRecipes.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace bake {
namespace {

class Portraits : public testing::Test {
protected:
    ~Portraits() override { std::filesystem::remove_all(folder); }

    /// Each portrait's file and ingredients, with the sale sign in Arabic as given.
    std::map<std::string, std::string> Recipes(const std::string& arabicSale) {
        base::CreateFolder((folder / "strings/Signs").string());
        base::ReplaceFile((folder / "strings/Locales.json").string(), R"({"en": "English", "ar": "العربية"})");
        // The words stand in the order of the locales, English first. The raw string is
        // interrupted to let the Arabic word in.
        base::ReplaceFile((folder / "strings/Signs/Signs.json").string(),
                          R"({"SALE": ["Sale", ")" + arabicSale + R"("]})");
        // Worded has a label with a sign's text. Printed has a picture without words, and Bare has
        // the same label as Worded but behind a condition that is 0, so neither of them needs a
        // second language.
        const Script script(ParseStatements(R"(let white=#ffffff red=#ff0000
picture Plain 20,20 atlas=Labels
    rect 0 red 20,20
picture Sale 40,20 atlas=Labels
    text 0 red 40,20 @SALE
part label name=Plain
    quad 0,.1,0 white .1,.1 picture=$name
model Worded portrait=Worded
    box 0 white .2
    label name=Sale
model Printed portrait=Printed
    box 0 white .2 front=Plain
model Bare portrait=Bare
    box 0 white .2
    if 0
        label name=Sale
)",
                                            "test.art"));
        // The map sorts by file name, so the expected list does not depend on the order in which
        // the recipes come.
        std::map<std::string, std::string> recipes;
        for (const Recipe& recipe : PortraitRecipes(script, Atlas::Gather(script), Wording::ReadAll(folder)))
            recipes[recipe.output] = recipe.ingredients;
        return recipes;
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("portraits-{}", getpid());
};

TEST_F(Portraits, OnlyAModelThatWearsWordsIsTakenInEachLanguage) {
    const auto recipes = Recipes("تخفيض");
    std::vector<std::string> files;
    for (const auto& [file, ingredients] : recipes)
        files.push_back(file);
    EXPECT_THAT(files, testing::ElementsAre("_Sprites/Bare.png", "_Sprites/Printed.png", "_Sprites/Worded.ar.png",
                                            "_Sprites/Worded.png"));

    // Only the Arabic word differs this time. The Arabic portrait's ingredients must change with
    // it, or an old picture would be kept, while the English ones must stay equal to avoid
    // needless work.
    const auto retold = Recipes("تنزيلات");
    EXPECT_NE(retold.at("_Sprites/Worded.ar.png"), recipes.at("_Sprites/Worded.ar.png"));
    EXPECT_EQ(retold.at("_Sprites/Worded.png"), recipes.at("_Sprites/Worded.png"));
}

TEST(ShopPortraits, ShowTheWordsOfTheirLanguage) {
    test::Program program;
    const auto pixels = [](const std::string& file) {
        return engine::Bitmap::Decode(engine::Resources::LoadBytes(file)).rgba;
    };
    const std::vector<std::uint8_t> english = pixels("_Sprites/Bread.png"), arabic = pixels("_Sprites/Bread.ar.png");
    ASSERT_EQ(english.size(), arabic.size());
    size_t differing = 0;
    // Four bytes make a pixel, of which red and green are compared. A pixel that differs only in
    // blue or alpha is not counted.
    for (size_t i = 0; i < english.size(); i += 4)
        differing += english[i] != arabic[i] || english[i + 1] != arabic[i + 1];
    EXPECT_GT(differing, 100) << "the label's words";
    // Bytes / 4 is the number of pixels, and a tenth of that is the limit: a picture of 256 x 256
    // has 262144 bytes, so fewer than 6553 pixels may differ.
    EXPECT_LT(differing, english.size() / 4 / 10) << "and nothing but them";
    EXPECT_EQ(engine::Resources::Find("_Sprites/Apples.ar.png"), "");
}

} // namespace
} // namespace bake
