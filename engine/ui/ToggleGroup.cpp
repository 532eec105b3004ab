/*
 * The list is gathered afresh on each call, so an index holds only until toggles come or go.
 */
#include "engine/ui/ToggleGroup.h"

namespace engine {

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles = Object().GetAllInChildren<Toggle>(true);
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) {
        // Leaves out toggles that answer to another group, such as a nested one.
        return toggle->IsBeingDestroyed() || toggle->Object().GetInParent<ToggleGroup>() != this;
    });
    return toggles;
}

int ToggleGroup::Selected() const {
    const auto toggles = Toggles();
    const auto on = std::ranges::find_if(toggles, &Toggle::IsOn);
    return on == toggles.end() ? -1 : int(on - toggles.begin());
}

void ToggleGroup::Select(int index) {
    // An index outside the list throws std::out_of_range.
    Toggles().at(index)->SetOn(true);
}

} // namespace engine
