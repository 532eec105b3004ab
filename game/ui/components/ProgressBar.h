/*
 * Shows progress as the fill of the image on its object.
 */
#pragma once

#include "game/ui/Widgets.h"

namespace game {

class ProgressBar : public Component {
public:
    /// From 0 to 1.
    void UpdateValue(float value) { Object().Get<Image>()->SetFill(value); }
};

} // namespace game
