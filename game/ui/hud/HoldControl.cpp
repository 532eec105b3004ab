/*
 * Shows the ring empty, then passes progress to its bar.
 */
#include "game/ui/hud/HoldControl.h"

namespace game {

void HoldControl::StartHold() {
    Object().SetActive(true);
    UpdateVal(0);
}

void HoldControl::UpdateVal(float value) {
    Named<ProgressBar>(Object(), "progress")->UpdateValue(value);
}

} // namespace game
