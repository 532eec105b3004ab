#pragma once

#include "game/core/Vocabulary.h"

namespace game {

class ISpawnPointSelector {
public:
    virtual ~ISpawnPointSelector() = default;
    virtual std::optional<Vec3> Select() const = 0;
};

/// Tries a spot near any one of the points, then one near each in turn, until the checker accepts one.
class RandomSpawnPointSelectorWithChecker : public ISpawnPointSelector {
public:
    RandomSpawnPointSelectorWithChecker(std::vector<Ref<SceneObject>> spawnPoints, std::function<bool(Vec3)> checker,
                                        float maxOffsetFromCenter)
        : spawnPoints(std::move(spawnPoints)), checker(std::move(checker)), maxOffsetFromCenter(maxOffsetFromCenter) {}

    std::optional<Vec3> Select() const override;

private:
    std::optional<Vec3> TryNear(const SceneObject& point) const;

    std::vector<Ref<SceneObject>> spawnPoints;
    std::function<bool(Vec3)> checker;
    float maxOffsetFromCenter;
};

} // namespace game
