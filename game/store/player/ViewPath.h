#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// Whether an eye can move straight from one point to the other with nothing of the store's walls, floors, fixtures
/// or furniture coming nearer than its near plane reaches. Loose boxes, people and what is within `own` (the player's
/// body and load) do not count: they are not what a glide must go round.
bool IsViewPathClear(Vec3 from, Vec3 to, const SceneObject* own);

} // namespace game
