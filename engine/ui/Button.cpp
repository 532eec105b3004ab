/*
 * Taps and calls from code both go through Click, which raises Clicked only while the button takes
 * input.
 */
#include "engine/ui/Button.h"

#include "engine/ui/qt/WidgetItem.h"

namespace engine {

void Button::Click() {
    if (!TakesInput())
        return;
    Clicked();
}

void Button::SetText(std::string_view value) {
    Item().SetText("text", value);
    Item().SetText("textKey", "");
}

void Button::OnTap(const PointerEvent&) {
    if (clicksOnRelease)
        Click();
}

} // namespace engine
