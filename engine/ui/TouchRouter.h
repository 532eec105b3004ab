#pragma once

#include "engine/ui/Widget.h"

class QQuickItem;

namespace engine {
struct Finger;
}

namespace engine {

/// Hands touches to widgets. Each finger is followed on its own, so a player can walk, look and tap at once.
/// The toolkit never sees a touch: it would give its controls only the first finger and time them by the wall clock.
class TouchRouter {
public:
    /// Passes on what the fingers did in this frame.
    static void Update();
    /// The mouse wheel: scrolls the scroll view at that point by that many layout units.
    static void Scroll(Vec2 position, float distance);

    /// Topmost first.
    static std::vector<Ref<Widget>> AllAt(Vec2 position);
    /// The widget that a finger landing there would press, or none.
    static Ref<Widget> PressedAt(Vec2 position);

private:
    struct Hit {
        Ref<Widget> widget;
        bool nearMiss = false; ///< Beside a button that is smaller than a fingertip.
    };

    /// Whether a finger is on a widget that the event systems' switch leaves alone.
    static bool ReachesExempt(const Finger& finger);
    static void Press(int finger, Vec2 position);
    static void Move(int finger, Vec2 position);
    static void Release(int finger, Vec2 position, bool cancelled);
    static void Collect(QQuickItem& item, Vec2 position, std::vector<Hit>& hits);
    static std::vector<Hit> HitsAt(Vec2 position);
    static Ref<Widget> TopAt(Vec2 position);
    static bool WantsPresses(const Widget& widget);
    static bool WantsDrags(const Widget& widget);
    static Ref<Widget> Nearest(Ref<Widget> widget, bool (*wants)(const Widget&));
    static void EndPress(Ref<Widget> pressed, const PointerEvent& event);
};

} // namespace engine
