#pragma once

#include "game/core/save/SaveRecords.h"
#include "game/core/spawning/RandomTemplatesSpawnerForPoints.h"
#include "game/core/spawning/SpawnPointSelector.h"
#include "game/store/interaction/Trash.h"

#include <optional>

namespace game {

/// Drops litter on the floor and keeps track of it.
class TrashSpawner : public Component {
public:
    static void Describe(TypeBuilder<TrashSpawner>& type);

    Event<> TrashWasSpawned;
    Event<> TrashWasCollected;

    int SpawnedTrashCount() const;
    void SpawnTrash();
    void Collect(Ref<Trash> item);
    /// Counts as one collection.
    void CollectAll();
    /// Removes it all without it counting as a collection.
    void ReleaseAll();

    void Restore(const Records<TrashRecord>& records);
    Records<TrashRecord> GetSaveData() const;

    void OnCreated() override;

private:
    std::vector<Ref<SceneObject>> points;
    float maxOffsetFromCenter = 0.1f; ///< Metres.
    std::vector<Template> templates;

    std::optional<RandomTemplatesSpawnerForPoints<Trash>> trash;
    std::optional<RandomSpawnPointSelectorWithChecker> spawnPointSelector;
};

} // namespace game
