#pragma once

#include <QHash>
#include <QQuickImageProvider>

namespace engine {

/// Serves "image://picture/<path>", optionally followed by "?AARRGGBB" for a tint and by "@<code>" for the picture's
/// copy in that language, where it has one.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(Image) {}

    /// Keeps pixels that come from no file, and gives the path they go by until they are dropped.
    QString Hold(QImage image);
    void Drop(const QString& path) { held.remove(path); }

    /// A drawing is rendered to fit the size; an empty size gives its own. Null when there is no such picture.
    QImage Load(const QString& path, QSize size, const std::string& language = {});

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QHash<QString, QImage> held;
    QHash<QString, QImage> shipped; ///< By file, and for drawings by size too.
    int heldCount = 0;
};

} // namespace engine
