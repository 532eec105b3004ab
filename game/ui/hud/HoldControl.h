#pragma once

#include "game/ui/Widgets.h"
#include "game/ui/components/ProgressBar.h"

namespace game {

/// The ring that fills during a long press.
class HoldControl : public Presenter {
public:
    void StartHold();
    void UpdateVal(float value);
    void EndHold() { Object().SetActive(false); }
    bool IsVisible() const { return Object().IsActive(); }
};

} // namespace game
