#include "engine/host/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/qt/Stage.h"

#include <QCursor>
#include <QKeySequence>
#include <QMargins>
#include <QMouseEvent>
#include <QRect>
#include <QWindow>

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
        LetGoOfPointer();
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
    // A held pointer stays where the player last saw it, and so does the finger of the left button.
    const Vec2 point = heldAt ? lastMousePoint : Stage::ToScreen(event.position());
    lastMousePoint = point;
    // The release of a button that the window did not hear, as when another program took the pointer, ends its drag
    // with the next event that says it is up.
    if (heldAt && !(event.buttons() & Qt::RightButton))
        LetGoOfPointer();
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::RightButton)
        HoldPointer(event.globalPosition().toPoint());
    if (event.type() == QEvent::MouseMove) {
        if (event.buttons() & Qt::LeftButton)
            Input::ReportTouch(Input::MouseFinger, TouchPhase::Moved, point);
    } else if (event.button() == Qt::LeftButton) {
        const bool down = event.type() == QEvent::MouseButtonPress;
        Input::ReportTouch(Input::MouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, point);
    }
}

// Desktop programs that look round with the mouse read only how far the pointer moves while a drag goes on, and bring
// it back to the middle of the window before the edge of the screen can end a turn. Until it nears the very edge it
// stays where it was moved. A pointing device that reports places rather than motion, as a pen, a tablet or a remote
// desktop does, puts the pointer back where it was going whatever the program did: the first place it reports after
// being sent back shows which kind it is, and from then on the drag follows it and never sends it back again. The
// pointer is hidden meanwhile, and comes back to where the drag began.
void WindowInput::HoldPointer(QPoint pressed) {
    pressedAt = pressed;
    heldAt = pressed;
    sentBackFrom.reset();
    placesItself = false;
    window.setCursor(Qt::BlankCursor);
    KeepPointerInward();
}

// An edge of a tenth of the window still leaves room for a fast hand within a frame.
void WindowInput::KeepPointerInward() {
    const QPoint corner = window.mapToGlobal(QPoint(0, 0));
    const QMargins edge(window.width() / 10, window.height() / 10, window.width() / 10, window.height() / 10);
    const QRect inward = QRect(corner, window.size()).marginsRemoved(edge);
    if (placesItself || inward.contains(*heldAt))
        return;
    const QPoint middle = corner + QPoint(window.width() / 2, window.height() / 2);
    QCursor::setPos(window.screen(), middle);
    sentBackFrom = heldAt;
    heldAt = middle;
}

void WindowInput::FollowHeldPointer() {
    if (!heldAt)
        return;
    const QPoint now = QCursor::pos(window.screen());
    if (now == *heldAt)
        return;
    QPoint moved = now - *heldAt;
    // A place much nearer to where the pointer was than to the middle is the device's own, or the window system did not
    // let the program move the pointer: either way the drag follows it from there, and it stops at the screen's edge.
    if (sentBackFrom) {
        const QPoint fromBefore = now - *std::exchange(sentBackFrom, std::nullopt);
        if (2 * fromBefore.manhattanLength() < moved.manhattanLength()) {
            moved = fromBefore;
            placesItself = true;
        }
    }
    heldAt = now;
    KeepPointerInward();
    Input::ReportLookDrag({float(moved.x()), float(-moved.y())});
}

void WindowInput::LetGoOfPointer() {
    if (!heldAt)
        return;
    FollowHeldPointer();
    heldAt.reset();
    QCursor::setPos(window.screen(), pressedAt);
    window.unsetCursor();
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
