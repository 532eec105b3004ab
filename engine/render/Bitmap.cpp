/*
 * Converts between picture files and plain RGBA bytes by way of Qt. All of it relies on four bytes
 * a pixel and no padding between rows.
 */
#include "engine/render/Bitmap.h"

#include "base/Errors.h"
#include "base/Files.h"
#include "engine/render/PackedColor.h"

#include <QBuffer>
#include <QImage>

namespace engine {

Bitmap Bitmap::Decode(std::string_view bytes) {
    const QImage image = QImage::fromData(QByteArrayView(bytes)).convertToFormat(QImage::Format_RGBA8888);
    // Bytes that Qt cannot read give a null image, which stays null when converted, so one check
    // covers both steps.
    if (image.isNull())
        throw base::FormatError("this is not a picture");
    return {image.width(), image.height(), {image.constBits(), image.constBits() + image.sizeInBytes()}};
}

Bitmap Bitmap::Filled(int width, int height, base::Color color) {
    // Widened before multiplying, so that a large picture does not overflow int.
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    const PackedColor pixel = Pack(color);
    for (std::size_t index = 0; index < bitmap.rgba.size(); ++index)
        bitmap.rgba[index] = pixel[index % 4];
    return bitmap;
}

base::Color Bitmap::At(int x, int y) const {
    // At a width of 10, the pixel (3, 2) starts at byte 92. An x beyond the width would land in a
    // later row, so callers must keep it in range.
    const std::uint8_t* pixel = &rgba.at((std::size_t(y) * width + x) * 4);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

std::string Bitmap::EncodePng() const {
    QBuffer buffer;
    // This QImage borrows the bytes without copying them, which is enough as it lasts only for
    // this statement.
    QImage(rgba.data(), width, height, QImage::Format_RGBA8888).save(&buffer, "PNG");
    return buffer.data().toStdString();
}

void Bitmap::SavePng(const std::string& path) const {
    base::ReplaceFile(path, EncodePng());
}

} // namespace engine
