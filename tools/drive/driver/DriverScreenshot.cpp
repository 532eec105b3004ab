#include "engine/scene/Application.h"
#include "engine/ui/qt/Stage.h"
#include "tools/drive/driver/Driver.h"

#include "base/Errors.h"

#include <QPainter>
#include <QQuickWindow>

namespace drive {

namespace {

QImage DrawWorld(QSize size) {
    QImage backdrop(size, QImage::Format_RGB32);
    backdrop.fill(Qt::darkGray);
    return backdrop;
}

QImage DrawScreens(QSize size) {
    engine::Stage& stage = engine::Stage::Get();
    stage.Window().resize(size);
    stage.Settle();
    return stage.Window().grabWindow();
}

} // namespace

void Driver::Screenshot(const std::string& file) {
    const QSize size(engine::Application::ScreenWidth(), engine::Application::ScreenHeight());
    const QImage screens = DrawScreens(size);
    QImage picture = DrawWorld(size);
    QPainter(&picture).drawImage(0, 0, screens);
    if (!picture.save(QString::fromStdString(file), "PNG"))
        throw base::Error("Cannot write " + file);
}

} // namespace drive
