/*
 * Taps and both setters end in Change, which stores the state, switches off the rest of the group
 * and only then announces.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/qt/WidgetItem.h"

namespace engine {

void Toggle::OnLoaded() {
    on = Item().Get("checked").toBool();
}

void Toggle::SetOn(bool value) {
    Change(value, true);
}

void Toggle::SetOnSilently(bool value) {
    Change(value, false);
}

void Toggle::Change(bool value, bool announce) {
    if (std::exchange(on, value) == value)
        return;
    Item().Set("checked", on);
    // Only switching on looks for a group, so the calls to the others below go no further.
    const Ref<ToggleGroup> group = value ? Object().GetInParent<ToggleGroup>() : nullptr;
    if (group) {
        for (const Ref<Toggle>& other : group->Toggles()) {
            if (other != this)
                other->Change(false, announce);
        }
    }
    if (!announce)
        return;
    // By now the others are off and have announced it.
    Changed(value);
    if (group)
        group->SelectionChanged(group->Selected());
}

void Toggle::OnTap(const PointerEvent&) {
    // A tap cannot switch off a grouped toggle.
    SetOn(!on || Object().GetInParent<ToggleGroup>());
}

} // namespace engine
