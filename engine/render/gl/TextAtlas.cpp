/*
 * Turns labels into pictures in one shared texture and remembers where each lies. Find looks a
 * label up by its key; a new one is laid out as rich text, painted, uploaded with its smaller
 * levels and placed in rows from left to right. When no room is left, Find returns null and sets
 * full, and nothing is thrown out until Clear. Clear forgets all entries and, if full was set,
 * doubles the side up to the limit, so labels must then be looked up again.
 */
#include "engine/render/gl/TextAtlas.h"

#include "base/text/ReadableText.h"
#include "engine/render/PackedColor.h"
#include "engine/render/RichText.h"
#include "engine/render/Typeface.h"
#include "engine/scene/Resources.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

namespace engine::gl {
namespace {

/// The atlas starts small, as most places show few different labels, and grows to this side when it must.
constexpr int FirstSize = 512;
constexpr int LargestSize = 2048;
// Four levels make Cell 1 << 3 = 8, which is exactly one texel at the smallest level.
constexpr int Levels = 4;
/// Pictures lie on this grid and keep this far apart, so that even the smallest level never mixes two.
constexpr int Cell = 1 << (Levels - 1);

/// The text without its direction marks when it has no Arabic letters, among which alone they decide anything. The
/// toolkit takes the marks from the Arabic font, whose taller line would make the rest of the label shrink to fit.
std::string WithoutIdleMarks(const std::string& text) {
    if (base::ContainsArabic(text))
        return text;
    std::string kept = text;
    for (const std::string_view mark : {"\u200e", "\u200f"})
        for (std::size_t at = kept.find(mark); at != kept.npos; at = kept.find(mark, at))
            kept.erase(at, mark.size());
    return kept;
}

void LayOut(QTextDocument& document, const WorldText& label) {
    QFont font({QString::fromUtf8(TextFamily.data()), QString::fromUtf8(ArabicFamily.data()), "Noto Sans",
                "Noto Color Emoji"});
    font.setPixelSize(label.resolution);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);

    const std::string html = RichTextToHtml(WithoutIdleMarks(label.Text()), [&](int index) {
        const QString name = QString::number(index);
        const QImage sprite(QString::fromStdString(Resources::Find(fmt::format("ui/sprites/{}.png", index))));
        // The picture must be registered under the same name as the src below, and before setHtml,
        // which looks it up.
        document.addResource(QTextDocument::ImageResource, QUrl(name), sprite);
        return fmt::format("<img src=\"{}\" height=\"{}\" align=\"middle\">", index, label.resolution);
    });
    // Indexed by the label's align, so the order must match that enum's values.
    constexpr const char* alignments[] = {"left", "center", "right"};
    document.setHtml(QString::fromStdString(fmt::format("<div align=\"{}\" style=\"white-space:pre\">{}</div>",
                                                        alignments[static_cast<int>(label.align)], html)));
    // Alignment needs a width to work against; the ideal width is that of the longest line.
    document.setTextWidth(document.idealWidth());
}

QImage Paint(const QTextDocument& document, Color color, float scale) {
    // Rounds up to whole cells with a margin: a length of 50 gives (6 + 3) * 8 = 72. Between 16
    // and 24 texels are added in all, so 8 or more on each side once the text is centred.
    const auto padded = [scale](qreal length) { return (int(length * scale) / Cell + 3) * Cell; };
    const QSizeF size = document.size();
    QImage image(padded(size.width()), padded(size.height()), QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate((image.width() - size.width() * scale) / 2, (image.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    const PackedColor ink = Pack(color);
    context.palette.setColor(QPalette::Text, QColor(ink[0], ink[1], ink[2]));
    document.documentLayout()->draw(&painter, context);
    return image;
}

// Expects the atlas texture to be bound. Position and size are multiples of Cell, so halving stays
// exact: x = 72 becomes 36, 18 and 9.
void Upload(QImage image, int x, int y) {
    for (int level = 0; level < Levels; ++level) {
        if (level > 0)
            image = image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Scaling may return another format, while the upload needs these very four bytes per
        // pixel.
        image.convertTo(QImage::Format_RGBA8888_Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, image.width(), image.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, image.constBits());
    }
}

} // namespace

TextAtlas::TextAtlas() {
    Allocate(FirstSize);
}

void TextAtlas::Allocate(int side) {
    size = side;
    // Storage made by glTexStorage2D cannot be resized, so a larger atlas needs a new texture,
    // which starts without any pictures.
    texture = TextureName();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, Levels, GL_RGBA8, size, size);
    SetSampling(GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
}

const TextAtlas::Entry* TextAtlas::Find(const WorldText& label) {
    const PackedColor ink = Pack(label.color);
    // The text comes last, so that spaces or digits in it cannot be mistaken for another field.
    // The colour's alpha is left out, so labels that differ only in it share a picture.
    std::string key =
        fmt::format("{} {} {} {} {} {}", ink[0], ink[1], ink[2], label.resolution, int(label.align), label.Text());
    if (const auto known = entries.find(key); known != entries.end())
        return &known->second;

    QTextDocument document;
    LayOut(document, label);
    const Vec2 textSize{float(document.size().width()), float(document.size().height())};
    // Scaled for the largest atlas, so that a long label looks the same however far the atlas has grown.
    const float scale = std::min(1.0f, (LargestSize - 4 * Cell) / std::max(textSize.x, textSize.y * 4));
    const QImage image = Paint(document, label.color, scale);
    if (penX + image.width() > size) {
        penX = 0;
        penY += std::exchange(rowHeight, 0);
    }
    // Nothing is stored for the label, so it is laid out and painted anew at each call until Clear
    // makes room.
    if (penY + image.height() > size || image.width() > size) {
        full = true;
        return nullptr;
    }

    glBindTexture(GL_TEXTURE_2D, texture);
    Upload(image, penX, penY);
    // Half a cell of the empty margin is trimmed from each side, which leaves room for filtering
    // between neighbours.
    const Vec2 corner{float(penX + Cell / 2), float(penY + Cell / 2)};
    const Vec2 area{float(image.width() - Cell), float(image.height() - Cell)};
    penX += image.width();
    rowHeight = std::max(rowHeight, image.height());
    // Both sizes are handed out in font heights. The area is in scaled texels and so is divided by
    // scale as well: 64 texels at resolution 32 and scale 0.5 make 4 font heights.
    const float fontHeight = float(label.resolution);
    const float side = float(size);
    return &(
        entries[std::move(key)] = {{corner / side, area / side}, area / (fontHeight * scale), textSize / fontHeight});
}

bool TextAtlas::Clear() {
    entries.clear();
    penX = penY = rowHeight = 0;
    // The exchange comes first so that full is reset even at the largest size. Without growth the
    // old texels stay, and each new picture overwrites its whole padded rectangle.
    const bool grows = std::exchange(full, false) && size < LargestSize;
    if (grows)
        Allocate(size * 2);
    return grows;
}

} // namespace engine::gl
