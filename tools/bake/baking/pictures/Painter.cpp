/*
 * Draws a picture statement into an image with Qt. Paint sets up the canvas with its origin in the
 * middle and passes each child to Draw, which places it and either goes down into a group, draws
 * an emoji or fills an outline. The painter's transform carries position, turn, scale and
 * mirroring down the tree. The wording, which may be null, supplies translated text and the
 * reading direction.
 */
#include "tools/bake/baking/pictures/Painter.h"

#include "engine/render/Typeface.h"
#include "tools/bake/baking/pictures/Wording.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <fmt/format.h>

namespace bake {
namespace {

QColor ToQt(base::Color colour) {
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

QPointF ToQt(base::Vec2 point) {
    return {point.x, point.y};
}

// Shapes lie around the origin, so Draw turns and scales them about their own middle.
QRectF Centred(base::Vec2 size) {
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

/// The weights of the faces that pictures write in. Arabic letters are drawn in the one Arabic family of the game.
constexpr std::tuple<std::string_view, const char*, QFont::Weight> Faces[] = {
    {"bold", "M PLUS 1", QFont::Black},
    {"round", engine::TextFamily.data(), QFont::Bold},
    {"script", "Lemonada", QFont::Bold},
    {"emoji", "Noto Color Emoji", QFont::Normal}};

/// The face of that name, or none.
const std::tuple<std::string_view, const char*, QFont::Weight>* FaceNamed(std::string_view name) {
    const auto face = std::ranges::find(Faces, name, [](const auto& each) { return std::get<0>(each); });
    return face == std::end(Faces) ? nullptr : face;
}

QFont FindFont(const Command& command, const std::string& name, const QString& text = {}) {
    const auto* face = FaceNamed(name);
    if (!face)
        command.Fail("the fonts are bold, round and script");
    // Qt quietly puts another font in place of a missing one, which would change the pictures from
    // machine to machine. The Arabic family is asked for with every face because PictureFont names
    // it as a fallback.
    for (const char* needed : {std::get<1>(*face), engine::ArabicFamily.data()})
        if (!QFontDatabase::hasFamily(needed))
            command.Fail(fmt::format("the font '{}' is not installed", needed));
    return PictureFont(name, text);
}

/// As large as fits the box. Long words are narrowed a little before they are made smaller.
QPainterPath TextOutline(const Command& command, const Wording* wording) {
    const std::string text = wording ? wording->Translate(command, command.Text(3)) : command.Text(3);
    // A text that starts with @ stands for a string to look up, so without a wording it would be
    // drawn as the bare key.
    if (!wording && text.starts_with('@'))
        command.Fail("there are no strings to take this text from");
    QPainterPath path;
    // Outlines of letters may overlap. The default odd-even rule would leave holes where they do.
    path.setFillRule(Qt::WindingFill);
    const QString written = QString::fromStdString(text);
    path.addText(0, 0, FindFont(command, command.Text("font", "bold"), written), written);
    const QRectF bounds = path.boundingRect();
    // A text of spaces has no outline, and the divisions below would be by zero.
    if (bounds.isEmpty())
        return path;
    const base::Vec2 box = command.Pair(2);
    // Letters may become up to 1.35 times as tall as their width calls for. Bounds of 400 by 50 in
    // a box of 100 by 50 give 0.25 across and, as 1 is above the limit, 0.3375 down. A text held
    // back by its height gets the same scale both ways.
    const double scaleX = std::min(box.x / bounds.width(), box.y / bounds.height());
    const double scaleY = std::min(box.y / bounds.height(), scaleX * 1.35);
    // The middle is moved to the origin before scaling, so the result stays centred.
    return QTransform::fromScale(scaleX, scaleY).map(path.translated(-bounds.center()));
}

QPainterPath Polygon(const Command& command) {
    std::vector<QPointF> points;
    // The points begin after the place and the colour, arguments 0 and 1.
    for (size_t i = 2; i < command.ArgumentCount(); ++i)
        points.push_back(ToQt(command.Pair(i)));
    QPainterPath path;
    path.addPolygon(QList<QPointF>(points.begin(), points.end()));
    path.closeSubpath();
    return path;
}

QPainterPath Outline(const Command& command, const Wording* wording) {
    QPainterPath path;
    const double rounding = command.Number("round", 0);
    if (command.Keyword() == "rect")
        path.addRoundedRect(Centred(command.Pair(2)), rounding, rounding);
    else if (command.Keyword() == "oval")
        path.addEllipse(Centred(command.Pair(2)));
    else if (command.Keyword() == "polygon")
        path = Polygon(command);
    else if (command.Keyword() == "text")
        path = TextOutline(command, wording);
    else
        command.Fail(fmt::format("'{}' is neither a part nor something to draw", command.Keyword()));
    return path;
}

/// Flat, or fading to the `low` colour at the bottom or to the `rim` colour at the edge.
QBrush Fill(const Command& command, const QRectF& bounds) {
    const base::Color colour = command.Colour(1);
    if (!command.Has("low") && !command.Has("rim"))
        return ToQt(colour);
    // When both options are given, `low` wins. The radial gradient reaches its end at half the
    // width, and beyond that the rim colour goes on.
    QGradient gradient = command.Has("low") ? QGradient(QLinearGradient(bounds.topLeft(), bounds.bottomLeft()))
                                            : QGradient(QRadialGradient(bounds.center(), bounds.width() / 2));
    gradient.setColorAt(0, ToQt(colour));
    gradient.setColorAt(1, ToQt(command.Colour(command.Has("low") ? "low" : "rim", colour)));
    return gradient;
}

void DrawEmoji(QPainter& painter, const Command& command) {
    // The emoji is first drawn at its font's own size on a bitmap with some room around it, then
    // scaled as a picture.
    QImage glyph(140, 140, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        // The inner block ends this painter before the glyph is read.
        QPainter writer(&glyph);
        writer.setFont(FindFont(command, "emoji"));
        writer.drawText(glyph.rect(), Qt::AlignCenter, QString::fromStdString(command.Text(2)));
    }
    // The root of the determinant is the scale in force, so the glyph is resampled to about the
    // pixels it will cover: size 30 under a scale of 2 gives 61. Mirroring makes the determinant
    // negative, hence the absolute value.
    const int pixels = int(command.Number(1) * std::sqrt(std::abs(painter.transform().determinant()))) + 1;
    painter.drawImage(Centred(command.Pair(1)),
                      glyph.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

/// `mirrored`: the picture is drawn mirrored, and words and emoji are turned back so that they read as ever.
void Draw(QPainter& painter, const Command& command, const Wording* wording, bool mirrored) {
    command.AllowOptions("turn scale round font low rim edge width");
    // Saved and restored around each command, so that a group's transform reaches its children but
    // not the commands after it.
    painter.save();
    if (command.ArgumentCount() > 0)
        painter.translate(ToQt(command.Pair(0)));
    // Qt applies the last transform to the shape first: it is scaled, then turned, then moved. The
    // place is therefore in the parent's units, whatever the command's own turn and scale.
    painter.rotate(command.Number("turn", 0));
    const base::Vec2 scale = command.Pair("scale", {1, 1});
    painter.scale(scale.x, scale.y);
    // The second flip cancels the one Paint made for the whole picture. Being innermost, it turns
    // the word about its own middle and leaves its mirrored place alone.
    if (mirrored && (command.Keyword() == "emoji" || command.Keyword() == "text"))
        painter.scale(-1, 1);
    if (command.Keyword() == "group") {
        command.ForEachChild(
            [&painter, wording, mirrored](const Command& child) { Draw(painter, child, wording, mirrored); });
    } else if (command.Keyword() == "emoji") {
        DrawEmoji(painter, command);
    } else {
        const QPainterPath path = Outline(command, wording);
        if (command.Has("edge"))
            painter.strokePath(path, QPen(ToQt(command.Colour("edge", {})), 2 * command.Number("width", 2),
                                          Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(path, Fill(command, path.boundingRect()));
    }
    painter.restore();
}

} // namespace

// An unknown face gives Qt's default font here; FindFont checks the name first and fails instead.
QFont PictureFont(std::string_view face, const QString& text) {
    const auto* named = FaceNamed(face);
    if (!named)
        return {};
    const auto& [key, family, weight] = *named;
    const QString arabic = QString::fromUtf8(engine::ArabicFamily.data());
    // A face that has Arabic letters of its own would otherwise be taken for them.
    const bool isArabic = std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Arabic; });
    QFont font;
    // The first family that has a letter draws it, so the order decides which one writes the
    // Arabic.
    font.setFamilies(isArabic ? QStringList{arabic, family} : QStringList{family, arabic});
    font.setPixelSize(109); // The size of the emoji font's own pictures.
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Atlas::Gather reserves cells by this size and Paint makes its image by it, so a picture fills
// its cell pixel for pixel.
QSize PictureSize(const Command& picture) {
    const base::Vec2 size = picture.Pair(1) * picture.Number("zoom", 1);
    return {int(std::lround(size.x)), int(std::lround(size.y))};
}

QImage Paint(const Command& picture, std::string_view options, const Wording* wording) {
    // The caller names the options it reads itself, and the direction is added here; others are
    // refused.
    picture.AllowOptions(std::string(options) + " direction");
    const std::string direction = picture.Text("direction", "fixed");
    if (direction != "fixed" && direction != "reading")
        picture.Fail("the direction is fixed or reading");
    // A picture laid out as a screen is, with words beside signs, runs the other way round in a language that reads
    // from the right, as the screens do.
    const bool mirrored = direction == "reading" && wording && wording->ReadsFromTheRight();
    QImage image(PictureSize(picture), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    // Children are written in units before the zoom: a picture 100 wide with zoom 2 becomes 200
    // pixels, and x = 50 is still its right edge. The negative factor swaps left and right about
    // the middle.
    painter.scale(picture.Number("zoom", 1) * (mirrored ? -1 : 1), picture.Number("zoom", 1));
    picture.ForEachChild(
        [&painter, wording, mirrored](const Command& child) { Draw(painter, child, wording, mirrored); });
    // The painter must let go of the image before it is handed out.
    painter.end();
    return image;
}

void SavePng(const QImage& image, const std::filesystem::path& file) {
    // Qt reports a failed write only by its result. Throwing lets the oven leave the file marked
    // as not made.
    if (!image.save(QString::fromStdString(file), "PNG"))
        throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace bake
