/*
 * Looks both actions up once and keeps pointers for later reads.
 */
#include "game/store/player/Inputs.h"

namespace game {

Inputs::Inputs(const base::Json& document) : map(document, "Player") {
    player.move = &map.Action("Move");
    player.rotate = &map.Action("Rotate");
}

} // namespace game
