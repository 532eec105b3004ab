#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Clicks when a finger lifts on it. Inside a scroll view a drag scrolls and does not click.
class Button : public Widget {
public:
    Event<> Clicked;

    /// Clicks as a finger would: only while the button takes input.
    void Click();
    /// False leaves it to a component that watches PointerUp to call Click, after an animation say.
    void SetClicksOnRelease(bool value) { clicksOnRelease = value; }
    /// The caption, with the tags of a Label.
    void SetText(std::string_view value);

private:
    bool IsControl() const override { return true; }
    void OnTap(const PointerEvent&) override;

    bool clicksOnRelease = true;
};

} // namespace engine
