#include "engine/ui/Button.h"

#include "base/ProcessState.h"
#include "engine/ui/qt/WidgetItem.h"

namespace engine {

namespace {
base::ProcessState<Event<Button&>> anyClicked;
}

Event<Button&>& Button::AnyClicked() {
    return *anyClicked;
}

void Button::Click() {
    if (!TakesInput())
        return;
    AnyClicked()(*this);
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
