#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// Covers the screen while one day gives way to the next.
class DayEndScreen : public BaseUIScreen {};

} // namespace game
