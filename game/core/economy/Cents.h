#pragma once

namespace game {

/// The amount to the cent, as the screens write it: a sum of amounts so rounded is the sum of what the player reads.
float RoundedToCents(float amount);

} // namespace game
