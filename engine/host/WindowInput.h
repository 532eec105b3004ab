#pragma once

#include "engine/scene/Vocabulary.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;

namespace engine {

/// Turns the window's events into fingers, keys, look drags and focus changes.
class WindowInput {
public:
    /// True when the toolkit must not see the event as well.
    bool Take(QEvent& event);

private:
    void OnMouse(const QMouseEvent& event);
    static void OnTouch(const QTouchEvent& event);
    static void OnKey(const QKeyEvent& event);

    Vec2 lastMousePoint;
};

} // namespace engine
