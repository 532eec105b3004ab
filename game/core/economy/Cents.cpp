/*
 * Rounds through text, keeping the amount itself if parsing fails.
 */
#include "game/core/economy/Cents.h"

#include "base/text/Numbers.h"

namespace game {

float RoundedToCents(float amount) {
    return base::ParseFloat(base::ToFixed(amount, 2)).value_or(amount);
}

} // namespace game
