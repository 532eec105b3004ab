#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Slider : public Widget {
public:
    /// Raised on every change: by finger, from code, or because the range moved the value.
    Event<float> Changed;

    float Value() const { return value; }
    /// Clamped to the range, then rounded half to even in whole-number mode.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(min + (max - min) * fraction); }

    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);
    void SetWholeNumbers(bool whole);

private:
    void OnLoaded() override;
    bool IsControl() const override { return true; }
    bool HandlesDrags() const override { return true; }
    void OnPress(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
};

} // namespace engine
