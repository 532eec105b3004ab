#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// Greets the player at the first start.
class WelcomeScreen : public BaseUIScreen {
public:
    void OnCreated() override;
};

} // namespace game
