#pragma once

namespace game {

/// Makes the game's components, assets and records known to scene data and to the save.
void RegisterGameTypes();

} // namespace game
