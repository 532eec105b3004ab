/*
 * Keeps the litter on the floor through a spawner that is built at creation, and raises events as
 * pieces appear and are collected. OnCreated has to run before pieces are spawned, counted,
 * collected or saved, because those methods dereference the optionals it fills. For a save, the
 * live pieces become records of position and rotation, from which Restore spawns them again.
 */
#include "game/store/upkeep/TrashSpawner.h"

#include "base/types/TypeBuilder.h"
#include "game/core/spawning/TemplateSpawners.h"

namespace game {

void TrashSpawner::Describe(TypeBuilder<TrashSpawner>& type) {
    type.Field("points", &TrashSpawner::points)
        .Field("maxOffsetFromCenter", &TrashSpawner::maxOffsetFromCenter)
        .Field("templates", &TrashSpawner::templates);
}

void TrashSpawner::OnCreated() {
    trash.emplace(std::make_unique<RandomTemplateSpawner<Trash>>(templates, Object()));
    trash->ObjectWasSpawned += {this, [this](Ref<Trash>) { TrashWasSpawned(); }};
    // The predicate turns no point down.
    spawnPointSelector.emplace(
        points, [](Vec3) { return true; }, maxOffsetFromCenter);
}

int TrashSpawner::SpawnedTrashCount() const {
    return static_cast<int>(trash->SpawnedObjects().size());
}

void TrashSpawner::SpawnTrash() {
    trash->TrySpawn(*spawnPointSelector);
}

void TrashSpawner::Collect(Ref<Trash> item) {
    trash->Despawn(item);
    TrashWasCollected();
}

void TrashSpawner::CollectAll() {
    ReleaseAll();
    TrashWasCollected();
}

void TrashSpawner::ReleaseAll() {
    trash->DespawnAll();
}

void TrashSpawner::Restore(const Records<TrashRecord>& records) {
    // Clearing first makes the records replace the present litter instead of adding to it.
    ReleaseAll();
    for (const auto& record : records)
        trash->Spawn(record->Position, record->Rotation);
}

Records<TrashRecord> TrashSpawner::GetSaveData() const {
    Records<TrashRecord> records;
    for (const Ref<Trash>& item : trash->SpawnedObjects())
        records.push_back(
            std::make_shared<TrashRecord>(TrashRecord{item->Object().Position(), item->Object().Rotation()}));
    return records;
}

} // namespace game
