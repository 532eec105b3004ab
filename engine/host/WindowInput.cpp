#include "engine/host/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/qt/Stage.h"

#include <QKeySequence>
#include <QMouseEvent>

namespace engine {

namespace {

std::string KeyName(int key) {
    return key == Qt::Key_Escape ? "escape" : QKeySequence(key).toString().toLower().toStdString();
}

} // namespace

bool WindowInput::Take(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        OnMouse(static_cast<QMouseEvent&>(event));
        break;
    case QEvent::MouseButtonDblClick: // Follows a press of its own.
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        OnTouch(static_cast<QTouchEvent&>(event));
        break;
    case QEvent::TouchCancel:
        Input::ReleaseAll();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        base::CallAndLog([&] { OnKey(static_cast<QKeyEvent&>(event)); });
        break;
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(event);
        TouchRouter::Scroll(Stage::ToScreen(wheel.position()), float(-wheel.angleDelta().y()));
        break;
    }
    case QEvent::FocusIn:
        Application::SetFocus(true);
        return false;
    case QEvent::FocusOut:
        Input::ReleaseAll();
        Application::SetFocus(false);
        return false;
    default:
        return false;
    }
    event.accept();
    return true;
}

void WindowInput::OnMouse(const QMouseEvent& event) {
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;
    const Vec2 point = Stage::ToScreen(event.position());
    const Vec2 moved = point - std::exchange(lastMousePoint, point);
    if (event.type() == QEvent::MouseMove) {
        if (event.buttons() & Qt::LeftButton)
            Input::ReportTouch(Input::MouseFinger, TouchPhase::Moved, point);
        if (event.buttons() & Qt::RightButton)
            Input::ReportLookDrag(moved);
    } else if (event.button() == Qt::LeftButton) {
        const bool down = event.type() == QEvent::MouseButtonPress;
        Input::ReportTouch(Input::MouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, point);
    }
}

void WindowInput::OnTouch(const QTouchEvent& event) {
    for (const QEventPoint& point : event.points()) {
        const TouchPhase phase = point.state() == QEventPoint::Pressed    ? TouchPhase::Began
                                 : point.state() == QEventPoint::Released ? TouchPhase::Ended
                                                                          : TouchPhase::Moved;
        Input::ReportTouch(point.id(), phase, Stage::ToScreen(point.position()));
    }
}

void WindowInput::OnKey(const QKeyEvent& event) {
    const bool down = event.type() == QEvent::KeyPress;
    if (const Ref<TextField> field = TextField::Focused(); field && down)
        field->PressKey(event.key(), event.modifiers().toInt(), event.text().toStdString());
    else if (!event.isAutoRepeat())
        Input::ReportKey(KeyName(event.key()), down);
}

} // namespace engine
