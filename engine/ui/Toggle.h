#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A switch, check box or tab. Below a ToggleGroup only one is on at a time.
class Toggle : public Widget {
public:
    /// Raised on every change, by finger or from code.
    Event<bool> Changed;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnSilently(bool value);

private:
    void OnLoaded() override;
    bool IsControl() const override { return true; }
    void OnTap(const PointerEvent&) override;
    void Change(bool value, bool announce);

    bool on = false;
};

} // namespace engine
