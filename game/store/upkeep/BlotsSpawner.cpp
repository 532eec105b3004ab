#include "game/store/upkeep/BlotsSpawner.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "game/core/Utils.h"
#include "game/core/spawning/TemplateSpawners.h"

namespace game {

void BlotsSpawner::Describe(TypeBuilder<BlotsSpawner>& type) {
    type.Field("blotSprites", &BlotsSpawner::blotSprites)
        .Field("spawnPoints", &BlotsSpawner::spawnPoints)
        .Field("maxOffsetFromCenter", &BlotsSpawner::maxOffsetFromCenter)
        .Field("minDistanceBetweenBlots", &BlotsSpawner::minDistanceBetweenBlots);
}

void BlotsSpawner::OnCreated() {
    blots.emplace(std::make_unique<ComponentPoolSpawner<Blot>>());
    blots->ObjectWasSpawned += {this, &BlotsSpawner::OnBlotSpawned};
    spawnPointSelector.emplace(
        spawnPoints, [this](Vec3 position) { return IsPositionFree(position); }, maxOffsetFromCenter);
}

int BlotsSpawner::SpawnedBlotsCount() const {
    return static_cast<int>(blots->SpawnedObjects().size());
}

bool BlotsSpawner::TrySpawnBlot() {
    return bool(blots->TrySpawn(*spawnPointSelector));
}

bool BlotsSpawner::IsPositionFree(Vec3 position) const {
    return std::ranges::none_of(blots->SpawnedObjects(), [&](const Ref<Blot>& blot) {
        return Distance(blot->Object().Position(), position) <= minDistanceBetweenBlots;
    });
}

void BlotsSpawner::OnBlotSpawned(Ref<Blot> blot) {
    blot->Setup(Utils::RandomListElement(blotSprites), {this, &BlotsSpawner::OnBlotCleaned});
    BlotWasSpawned();
}

void BlotsSpawner::OnBlotCleaned(Ref<Blot> blot) {
    blots->Despawn(blot);
    BlotWasCleaned();
}

void BlotsSpawner::CleanAllBlots() {
    ReleaseAllBlots();
    BlotWasCleaned();
}

void BlotsSpawner::ReleaseAllBlots() {
    blots->DespawnAll();
}

void BlotsSpawner::Restore(const Records<BlotRecord>& records) {
    ReleaseAllBlots();
    for (const auto& record : records)
        blots->Spawn(record->Position, record->Rotation);
}

Records<BlotRecord> BlotsSpawner::GetSaveData() const {
    Records<BlotRecord> records;
    for (const Ref<Blot>& blot : blots->SpawnedObjects())
        records.push_back(
            std::make_shared<BlotRecord>(BlotRecord{blot->Object().Position(), blot->Object().Rotation()}));
    return records;
}

} // namespace game
