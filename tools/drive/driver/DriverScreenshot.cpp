/*
 * Writes a picture of the screen as a PNG by rendering the world offscreen, hanging it behind the
 * interface as an item and grabbing the window.
 */
#include "base/Errors.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Application.h"
#include "engine/ui/qt/Stage.h"
#include "tools/drive/driver/Driver.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>

namespace drive {

namespace {

/// Stands in for the world behind the screens, which are drawn without OpenGL here.
class Backdrop : public QQuickPaintedItem {
public:
    Backdrop(QImage picture, QQuickWindow& window) : QQuickPaintedItem(window.contentItem()), picture(picture) {
        setSize(picture.size());
        // Below the other items of the window, which keep the default of 0 or more.
        setZ(-1);
    }
    void paint(QPainter* painter) override { painter->drawImage(0, 0, picture); }

private:
    QImage picture;
};

QImage DrawWorld(QSize size) {
    const engine::Bitmap world = engine::Offscreen().Capture(size.width(), size.height());
    // QImage only borrows the buffer, so the deep copy is needed before the bitmap goes.
    return QImage(world.rgba.data(), world.width, world.height, QImage::Format_RGBX8888).copy();
}

} // namespace

void Driver::Screenshot(const std::string& file) {
    const QSize size(engine::Application::ScreenWidth(), engine::Application::ScreenHeight());
    engine::Stage& stage = engine::Stage::Get();
    stage.Window().resize(size);
    stage.Settle();
    // Must live until the grab is done; its destructor then takes it out of the window.
    const Backdrop backdrop(DrawWorld(size), stage.Window());
    if (!stage.Window().grabWindow().save(QString::fromStdString(file), "PNG"))
        throw base::Error("Cannot write " + file);
}

} // namespace drive
