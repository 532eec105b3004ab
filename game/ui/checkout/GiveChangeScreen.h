#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// The cash drawer from which the player lays out change.
class GiveChangeScreen : public BaseUIScreen {
public:
    void Show() override;
    void ResetChange();
    void CofirmChange();

    void OnCreated() override;

private:
    std::vector<Ref<SceneObject>> moneyObjects;
};

} // namespace game
