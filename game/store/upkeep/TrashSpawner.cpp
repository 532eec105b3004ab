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

void TrashSpawner::Restore(const std::vector<TrashRecord>& records) {
    ReleaseAll();
    for (const TrashRecord& record : records)
        trash->Spawn(record.Position, record.Rotation);
}

std::vector<TrashRecord> TrashSpawner::GetSaveData() const {
    std::vector<TrashRecord> records;
    for (const Ref<Trash>& item : trash->SpawnedObjects())
        records.push_back({item->Object().Position(), item->Object().Rotation()});
    return records;
}

} // namespace game
