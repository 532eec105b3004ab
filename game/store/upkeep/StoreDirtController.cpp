#include "game/store/upkeep/StoreDirtController.h"

#include "base/types/TypeBuilder.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/customers/ClientManager.h"
#include "game/store/interaction/ActionData.h"
#include "game/store/upkeep/BlotsSpawner.h"
#include "game/store/upkeep/TrashSpawner.h"
#include "game/store/world/Environment.h"
#include "game/ui/Wording.h"
#include "game/ui/dialogs/CTAMessagesView.h"

namespace game {
namespace {

BlotsSpawner& Blots() {
    return *Environment::Instance()->GetBlotsSpawner();
}

TrashSpawner& Litter() {
    return *Environment::Instance()->GetTrashSpawner();
}

} // namespace

void StoreDirtController::Describe(TypeBuilder<StoreDirtController>& type) {
    using Self = StoreDirtController;
    type.Field("minStoreLevel", &Self::minStoreLevel)
        .Field("minDirtCounterToSpawnTrash", &Self::minDirtCounterToSpawnTrash)
        .Field("spawnTrashInterval", &Self::spawnTrashInterval)
        .Field("maxTrash", &Self::maxTrash)
        .Field("spawnBlotsOn", &Self::spawnBlotsOn)
        .Field("maxBlots", &Self::maxBlots)
        .Field("floorNextDirtMinTime", &Self::floorNextDirtMinTime)
        .Field("decrementFloorDirtCounterOnTrashCollect", &Self::decrementFloorDirtCounterOnTrashCollect)
        .Field("onlyCheckForCleanFloorWhenReachedFullDirt", &Self::onlyCheckForCleanFloorWhenReachedFullDirt)
        .Field("dirtyFloorMessageKey", &Self::dirtyFloorMessageKey)
        .Field("dirtyFloorMessageDuration", &Self::dirtyFloorMessageDuration)
        .Field("dirtyFloorCTA", &Self::dirtyFloorCTA);
}

void StoreDirtController::OnStarted() {
    ClientManager::Instance()->OnClientFinished += {this, &StoreDirtController::OnClientFinished};
    Blots().BlotWasCleaned += {this, &StoreDirtController::CheckFloorIsClean};
    Litter().TrashWasCollected += {this, &StoreDirtController::OnTrashCollected};
    GameManager::Instance()->OnGameInitialized += {this, &StoreDirtController::OnGameInitialized};
}

void StoreDirtController::OnGameInitialized() {
    state = DataSaver::Instance()->LoadStoreDirtState();
    if (state->ReachedFullDirtyFloor)
        Hub().ctaMessages->Show(dirtyFloorCTA);
}

float StoreDirtController::FloorDirtLevel() const {
    if (!state)
        return 0;
    if (state->ReachedFullDirtyFloor)
        return 1;
    const float trashShare = float(Litter().SpawnedTrashCount()) / float(maxTrash);
    const float blotShare = float(Blots().SpawnedBlotsCount()) / float(maxBlots);
    return (trashShare + blotShare) * 0.5f;
}

void StoreDirtController::OnClientFinished(Ref<StoreClient>) {
    if (!state || StoreLevelManager::Instance()->GetStoreLevel() < minStoreLevel || IsResting())
        return;
    ++state->FloorDirtCounter;
    SpreadDirt();
}

bool StoreDirtController::IsResting() const {
    return state->FloorFullyCleanedCounter > 0 &&
           state->LastCleanTime.AsTimeSpan() + floorNextDirtMinTime.AsTimeSpan() >
               GameTimeManager::Instance()->Now().AsTimeSpan();
}

void StoreDirtController::SpreadDirt() {
    const int excess = state->FloorDirtCounter - minDirtCounterToSpawnTrash;
    if (excess < 0)
        return;
    if (excess % spawnTrashInterval == 0) {
        if (Litter().SpawnedTrashCount() < maxTrash)
            Litter().SpawnTrash();
        SaveState();
    }
    if (excess > 0 && excess % (spawnBlotsOn - minDirtCounterToSpawnTrash) == 0)
        MakeFullyDirty();
}

void StoreDirtController::MakeFullyDirty() {
    for (int count = Blots().SpawnedBlotsCount(); count < maxBlots; ++count)
        Blots().TrySpawnBlot();
    state->ReachedFullDirtyFloor = true;
    SaveState();
    ShowMessageOnce();
    Hub().ctaMessages->Show(dirtyFloorCTA);
}

void StoreDirtController::ShowMessageOnce() {
    if (state->DirtyFloorMessageShowed)
        return;
    Hub().EnqueueMessage(Localized(dirtyFloorMessageKey), dirtyFloorMessageDuration);
    state->DirtyFloorMessageShowed = true;
    SaveState();
}

void StoreDirtController::OnTrashCollected() {
    if (state && decrementFloorDirtCounterOnTrashCollect)
        state->FloorDirtCounter = std::max(minDirtCounterToSpawnTrash, state->FloorDirtCounter - spawnTrashInterval);
    CheckFloorIsClean();
}

void StoreDirtController::CheckFloorIsClean() {
    if (!state || Blots().SpawnedBlotsCount() > 0 || Litter().SpawnedTrashCount() > 0)
        return;
    if (onlyCheckForCleanFloorWhenReachedFullDirt && !state->ReachedFullDirtyFloor)
        return;
    Hub().ctaMessages->Hide(dirtyFloorCTA);
    state->FloorDirtCounter = 0;
    state->ReachedFullDirtyFloor = false;
    ++state->FloorFullyCleanedCounter;
    state->LastCleanTime = GameTimeManager::Instance()->Now();
    SaveState();
}

void StoreDirtController::SaveState() {
    DataSaver::Instance()->SaveStoreDirtState(state, true);
}

} // namespace game
