#pragma once

#include "engine/ui/Toggle.h"

namespace engine {

/// Makes the toggles below it exclusive and numbers them in scene order.
class ToggleGroup : public Widget {
public:
    /// Raised with the index of the toggle that came on, by finger or from code.
    Event<int> SelectionChanged;

    std::vector<Ref<Toggle>> Toggles() const;
    /// -1 while none is on.
    int Selected() const;
    void Select(int index);
};

} // namespace engine
