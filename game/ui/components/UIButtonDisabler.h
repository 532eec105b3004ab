#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// Greys out the button on its object; the layout has both looks.
class UIButtonDisabler : public Component {
public:
    void SetButton(bool enabled) { Object().Get<Button>()->SetInteractable(enabled); }
};

} // namespace game
