#pragma once

#include "game/ui/hub/MainUIManager.h"

namespace game {

/// Where every screen is reached.
MainUIManager& Hub();

} // namespace game
