#pragma once

#include "game/ui/Widgets.h"
#include "game/ui/components/ProgressBar.h"

namespace game {

class StoreLevelView : public Presenter {
public:
    /// The level as the player sees it, counted from 1.
    void UpdateValue(int level, float normalizedProgress);

    void OnCreated() override;

private:
    void UpdateLabel();

    Ref<Label> label;
    Ref<ProgressBar> progress;
    int lastLevel = 1;
};

} // namespace game
