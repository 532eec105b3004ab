#pragma once

#include "base/Task.h"

namespace standins {

/// Slides the store's own sheet up over the game. True when the player buys, false when they back out.
base::Task<bool> ShowPurchaseSheet(std::string title, std::string price);

} // namespace standins
