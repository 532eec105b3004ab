#include "engine/render/Typeface.h"
#include "engine/ui/qt/Stage.h"
#include "tools/bake/baking/pictures/Painter.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <gmock/gmock.h>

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

} // namespace
} // namespace bake
