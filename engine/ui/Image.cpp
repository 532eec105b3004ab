/*
 * These methods keep no state of their own: each reads or writes a named property of the item
 * behind the widget, and both raw pixels and encoded files reach it as a QImage.
 */
#include "engine/ui/Image.h"

#include "base/Errors.h"
#include "engine/ui/qt/WidgetItem.h"

#include <QImage>

namespace engine {

std::string Image::Picture() const {
    return Item().GetText("picture");
}

void Image::SetPicture(std::string_view path) {
    Item().SetText("picture", path);
}

void Image::SetPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    // Rows carry no padding: 2 by 3 pixels take exactly 24 bytes. Width is widened first, so the
    // product is not computed in int.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * height * 4)
        throw base::ArgumentError("The pixels do not fill the picture.");
    // QImage only wraps the caller's bytes here; the copy outlives them.
    Item().ShowPixels(QImage(rgba.data(), width, height, QImage::Format_RGBA8888).copy());
}

bool Image::SetEncoded(std::string_view bytes) {
    const QImage image = QImage::fromData(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // Bytes that do not decode leave the present picture alone.
    if (!image.isNull())
        Item().ShowPixels(image);
    return !image.isNull();
}

Color Image::Tint() const {
    return Item().GetColor("tint");
}

void Image::SetTint(Color value) {
    Item().SetColor("tint", value);
}

float Image::Fill() const {
    return Item().Get("fill").toFloat();
}

void Image::SetFill(float fraction) {
    Item().Set("fill", base::Clamp01(fraction));
}

} // namespace engine
