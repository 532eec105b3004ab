#include "base/Files.h"
#include "engine/render/Typeface.h"
#include "engine/ui/qt/Stage.h"
#include "tools/bake/baking/pictures/Painter.h"
#include "tools/bake/baking/pictures/Wording.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace bake {
namespace {

/// The glyphs that a word's Arabic letters come to in that font, in order of their number.
std::vector<quint32> ArabicGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        if (run.rawFont().familyName() == QString::fromUtf8(engine::ArabicFamily.data()))
            glyphs.insert(glyphs.end(), indexes.begin(), indexes.end());
    }
    std::ranges::sort(glyphs);
    return glyphs;
}

// A display face with Arabic letters of its own joins lam and alef so that "أهلا" reads as another word.
TEST(PictureText, ArabicIsJoinedAsOnTheScreensInEveryFace) {
    engine::Stage::Get(); // The screens' toolkit, with the game's fonts.
    QFont screens(QString::fromUtf8(engine::TextFamily.data()));
    screens.setBold(true);
    for (const char* words : {"أهلًا", "وسهلًا", "بلا", "إعلانات", "طازج"}) {
        const QString text = QString::fromUtf8(words);
        const auto expected = ArabicGlyphs(text, screens);
        ASSERT_GE(expected.size(), 2u) << words;
        for (const char* face : {"bold", "round", "script"})
            EXPECT_EQ(ArabicGlyphs(text, PictureFont(face, text)), expected) << face << " " << words;
    }
    // Latin words keep the face's own letters.
    QTextLayout latin("Café Lumo", PictureFont("script", "Café Lumo"));
    latin.beginLayout();
    latin.createLine();
    latin.endLayout();
    EXPECT_EQ(latin.glyphRuns().at(0).rawFont().familyName(), "Lemonada");
}

// A screen in the world, with its sign at the left of its title, runs from the right in Arabic as the screens do.
TEST(PictureText, APictureLaidOutByReadingRunsTheOtherWayInArabicWithItsWordsForwards) {
    engine::Stage::Get();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("reading-{}", getpid());
    base::CreateFolder((folder / "strings/Signs").string());
    base::ReplaceFile((folder / "strings/Locales.json").string(), R"({"en": "English", "ar": "العربية"})");
    base::ReplaceFile((folder / "strings/Signs/Signs.json").string(), R"({"TITLE": ["Order stock", "اطلب"]})");
    const std::vector<Wording> languages = Wording::ReadAll(folder);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(languages.size(), 2u);
    const auto paint = [&](const char* direction, const Wording& wording) {
        const Script script(ParseStatements(fmt::format(R"(let red=#ff0000 ink=#000000
picture Screen 200,40 {}
    rect -80,0 red 40,40
    text 30,0 ink 120,30 @TITLE
)",
                                                        direction),
                                            "test.art"));
        return Paint(script.Open(*script.All("picture")[0]), "atlas zoom", &wording);
    };
    const auto redAt = [](const QImage& image, int x) { return image.pixelColor(x, 20).red() > 200; };
    const auto title = [](const QImage& image, int left) { return image.copy(left, 0, 120, 40); };

    const QImage english = paint("direction=reading", languages[0]);
    EXPECT_TRUE(redAt(english, 20));
    EXPECT_FALSE(redAt(english, 180));
    const QImage fixed = paint("", languages[1]);
    EXPECT_TRUE(redAt(fixed, 20));
    const QImage arabic = paint("direction=reading", languages[1]);
    EXPECT_FALSE(redAt(arabic, 20));
    EXPECT_TRUE(redAt(arabic, 180));
    // The word stands where the mirror puts it, and reads as it does in the picture that keeps its sides.
    EXPECT_EQ(title(arabic, 10), title(fixed, 70));
}

} // namespace
} // namespace bake
