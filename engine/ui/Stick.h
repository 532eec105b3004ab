#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// An on-screen stick that writes into a stick of the virtual gamepad.
class Stick : public Widget {
public:
    /// "<Gamepad>/leftStick" or "<Gamepad>/rightStick".
    const std::string& ControlPath() const { return controlPath; }
    /// No longer than 1, with y up.
    Vec2 Value() const { return value; }

    /// Tilts the stick by how far the finger is from where it landed. A touch area can pass its drags on to this.
    void Drag(const PointerEvent& event);
    void Release();

    void OnDisabled() override;

private:
    void OnLoaded() override;
    bool IsControl() const override { return direct; }
    bool HandlesDrags() const override { return direct; }
    void OnDrag(const PointerEvent& event) override { Drag(event); }
    void OnRelease() override { Release(); }
    void Tilt(Vec2 tilt);

    std::string controlPath;
    Vec2 value;
    bool direct = true; ///< False when only forwarded drags move it.
};

} // namespace engine
