/*
 * Every new value passes through SetValueSilently, which clamps and rounds it and moves the
 * handle; SetValue adds the event when the result differs from before. Drags arrive there as a
 * fraction of the track.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/qt/WidgetItem.h"

namespace engine {

void Slider::OnLoaded() {
    min = Item().Get("from").toFloat();
    max = Item().Get("to").toFloat();
    wholeNumbers = Item().Get("wholeNumbers").toBool();
    // Comes last because the range and rounding read above are applied to it.
    SetValueSilently(Item().Get("value").toFloat());
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    if (value != before)
        Changed(value);
}

void Slider::SetValueSilently(float wanted) {
    value = std::max(min, std::min(wanted, max));
    if (wholeNumbers)
        value = std::nearbyint(value);
    Item().Set("position", NormalizedValue());
}

float Slider::NormalizedValue() const {
    return max > min ? base::Clamp01((value - min) / (max - min)) : 0;
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const double inset = Item().Get("inset").toDouble();
    // With a width of 220 and an inset of 10, x = 60 gives 50 / 200 = 0.25, or 0.75 when mirrored.
    // Points past the ends are clamped later.
    const float along = float((Item().Map(event.position).x() - inset) / (Item()->width() - 2 * inset));
    // Where reading starts from the right, so does the slider.
    SetNormalizedValue(Item().Get("mirrored").toBool() ? 1 - along : along);
}

} // namespace engine
