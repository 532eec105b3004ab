#pragma once

#include "engine/scene/Vocabulary.h"

#include <string>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// Screen points are pixels from the bottom left corner.
struct Finger {
    int id = 0;
    Vec2 position;
    Vec2 delta; ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// What the player is doing in this frame. On a desktop the left mouse button is a finger.
class Input {
public:
    /// The id of the finger that the left mouse button is.
    static constexpr int MouseFinger = -1;

    /// Oldest first. A lifted finger stays for the one frame in which its phase is Ended.
    static const std::vector<Finger>& Fingers();
    static Event<const Finger&>& FingerDown();
    static Event<const Finger&>& FingerUp();

    /// The pointer is the finger that landed last, so that a tap counts while a thumb rests on a stick.
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    /// Stays where it was last.
    static Vec2 PointerPosition();

    /// Keys have lower-case names: "w", "escape".
    static bool KeyHeld(std::string_view key);
    static bool KeyPressed(std::string_view key);

    /// Pixels that the mouse was dragged with its right button in this frame, y up.
    static Vec2 LookDrag();

    /// A stick of the virtual gamepad, such as "<Gamepad>/leftStick". On-screen controls write it.
    static Vec2 Stick(std::string_view control);
    static void SetStick(std::string_view control, Vec2 value);

    // For the host. What it reports takes effect at the next BeginFrame; a press and its release never share a frame.

    static void ReportTouch(int id, TouchPhase phase, Vec2 position);
    static void ReportKey(std::string key, bool down);
    static void ReportLookDrag(Vec2 pixels);
    /// Lifts every finger and key, as when the window loses focus.
    static void ReleaseAll();
    static void BeginFrame();
};

} // namespace engine
