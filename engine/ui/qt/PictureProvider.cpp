/*
 * Answers picture requests from pixels held in memory or from image files. requestImage takes the
 * address apart, Load finds the pixels, and a tint is applied last, to a copy. Pictures found
 * through Resources stay in `shipped` for later requests, while held ones last until they are
 * dropped.
 */
#include "engine/ui/qt/PictureProvider.h"

#include "engine/scene/Resources.h"
#include "engine/ui/UserInterface.h"

#include <QPainter>
#include <QSvgRenderer>
#include <span>

namespace engine {

namespace {

QImage Render(const QString& file, QSize size) {
    QSvgRenderer drawing(file);
    if (!drawing.isValid())
        return {};
    const QSize own = drawing.defaultSize();
    // The proportions are kept: a drawing of 100 by 50 asked for at 64 by 64 comes out as 64 by
    // 32. A size with either side unset counts as empty.
    QImage image(size.isEmpty() ? own : own.scaled(size, Qt::KeepAspectRatio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

/// In the format that the screens draw from, so that Qt's own cache shares these pixels rather than keeping a copy.
QImage Drawable(QImage image) {
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage Tinted(QImage image, QColor tint) {
    // Without premultiplied alpha each channel can be scaled by itself: a red of 200 under a tint
    // red of 128 becomes 200 * 128 / 255 = 100. Writing detaches the image, so the cached original
    // keeps its colours.
    image.convertTo(QImage::Format_ARGB32);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                      qBlue(pixel) * tint.blue() / 255, qAlpha(pixel) * tint.alpha() / 255);
    }
    return image;
}

} // namespace

QString PictureProvider::Hold(QImage image) {
    // The count only grows, so a dropped path is not given out again for other pixels.
    const QString path = QString("memory/%1").arg(++heldCount);
    held[path] = Drawable(std::move(image));
    return path;
}

QImage PictureProvider::Load(const QString& path, QSize size, const std::string& language) {
    if (held.contains(path))
        return held[path];
    // An absolute path is read from disk at each call and is not kept.
    if (path.startsWith('/'))
        return QImage(path);

    const QString drawing =
        QString::fromStdString(Resources::Find(Resources::InLanguage(path.toStdString() + ".svg", language)));
    if (!drawing.isEmpty()) {
        // The lookup inserts a null image for a new key, which is then filled. If rendering fails
        // it stays null, and the next request tries again.
        QImage& image = shipped[QString("%1 %2x%3").arg(drawing).arg(size.width()).arg(size.height())];
        return image.isNull() ? image = Render(drawing, size) : image;
    }
    const QString file =
        QString::fromStdString(Resources::Find(Resources::InLanguage(path.toStdString() + ".png", language)));
    QImage& image = shipped[file];
    return image.isNull() ? image = Drawable(QImage(file)) : image;
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // The language is split off before the tint: "ui/coin?80FF0000@ar" gives path "ui/coin", tint
    // "#80FF0000" and language "ar".
    const QStringList address = QUrl::fromPercentEncoding(id.toUtf8()).split('@');
    const QStringList parts = address[0].split('?');
    // Scaled from layout units to screen pixels, so that drawings are rendered sharp. An unset
    // size stays empty.
    QImage image = Load(parts[0], requestedSize * UserInterface::Scale(),
                        address.size() > 1 ? address[1].toStdString() : std::string());
    if (parts.size() > 1 && !image.isNull())
        image = Tinted(std::move(image), QColor('#' + parts[1]));
    if (size)
        *size = image.size();
    return image;
}

} // namespace engine
