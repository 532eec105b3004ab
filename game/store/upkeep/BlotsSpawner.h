#pragma once

#include "game/core/save/SaveRecords.h"
#include "game/core/spawning/ComponentPool.h"
#include "game/core/spawning/RandomTemplatesSpawnerForPoints.h"
#include "game/core/spawning/SpawnPointSelector.h"
#include "game/store/upkeep/Blot.h"

#include <optional>

namespace game {

using BlotsPool = ComponentPool<Blot>;

/// Puts blots on the floor and keeps track of them.
class BlotsSpawner : public Component {
public:
    static void Describe(TypeBuilder<BlotsSpawner>& type);

    Event<> BlotWasSpawned;
    Event<> BlotWasCleaned;

    int SpawnedBlotsCount() const;
    /// False when there is no free place.
    bool TrySpawnBlot();
    /// Counts as one cleaning.
    void CleanAllBlots();
    /// Removes them without it counting as a cleaning.
    void ReleaseAllBlots();

    void Restore(const Records<BlotRecord>& records);
    Records<BlotRecord> GetSaveData() const;

    void OnCreated() override;

private:
    bool IsPositionFree(Vec3 position) const;
    void OnBlotSpawned(Ref<Blot> blot);
    void OnBlotCleaned(Ref<Blot> blot);

    std::vector<std::shared_ptr<engine::Texture>> blotSprites;
    std::vector<Ref<SceneObject>> spawnPoints;
    float maxOffsetFromCenter = 0.2f; ///< Metres.
    float minDistanceBetweenBlots = 0.2f;

    std::optional<RandomTemplatesSpawnerForPoints<Blot>> blots;
    std::optional<RandomSpawnPointSelectorWithChecker> spawnPointSelector;
};

} // namespace game
