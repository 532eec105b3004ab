/*
 * Gives a point one random candidate per try and lets the checker judge it; Select stops at the
 * first that passes.
 */
#include "game/core/spawning/SpawnPointSelector.h"

#include "game/core/Utils.h"

namespace game {

std::optional<Vec3> RandomSpawnPointSelectorWithChecker::Select() const {
    std::optional<Vec3> spot = TryNear(*Random::Pick(spawnPoints));
    // The point picked at random comes up again here with a fresh offset, so four points give up
    // to five tries. An empty result means that no candidate passed, not that there is no free
    // place.
    for (auto point = spawnPoints.begin(); !spot && point != spawnPoints.end(); ++point)
        spot = TryNear(**point);
    return spot;
}

std::optional<Vec3> RandomSpawnPointSelectorWithChecker::TryNear(const SceneObject& point) const {
    const Vec3 candidate = Utils::GetRandomPositionAroundPoint(point.Position(), maxOffsetFromCenter);
    return checker(candidate) ? std::optional(candidate) : std::nullopt;
}

} // namespace game
