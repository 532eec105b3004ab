#pragma once

#include "engine/scene/Vocabulary.h"

#include <QPoint>
#include <optional>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QWindow;

namespace engine {

/// Turns the window's events into fingers, keys, look drags and focus changes.
class WindowInput {
public:
    explicit WindowInput(QWindow& window) : window(window) {}

    /// True when the toolkit must not see the event as well.
    bool Take(QEvent& event);
    /// Once a frame, before it runs: reports how far the mouse went while its right button turns the view.
    void FollowHeldPointer();

private:
    void OnMouse(const QMouseEvent& event);
    static void OnTouch(const QTouchEvent& event);
    static void OnKey(const QKeyEvent& event);

    void HoldPointer(QPoint pressed);
    void KeepPointerInward();
    void LetGoOfPointer();

    QWindow& window;
    Vec2 lastMousePoint;
    /// While the right button is down, where the pointer was last seen, in the desktop's pixels.
    std::optional<QPoint> heldAt;
    QPoint pressedAt; ///< Where the pointer goes when it is let go.
    /// Where the pointer was before it was last sent back to the middle, until the next place it reports.
    std::optional<QPoint> sentBackFrom;
    bool placesItself = false; ///< The pointer came back where it was going after being sent back, in this drag.
};

} // namespace engine
