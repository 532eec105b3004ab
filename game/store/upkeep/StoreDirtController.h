#pragma once

#include "game/core/Singleton.h"
#include "game/core/save/SaveRecords.h"

namespace game {

class StoreClient;
struct CTAMessage;

/// Counts the customers who leave, and litters and stains the floor as the count rises.
class StoreDirtController : public Singleton<StoreDirtController> {
public:
    static void Describe(TypeBuilder<StoreDirtController>& type);

    /// From 0 for a clean floor to 1.
    float FloorDirtLevel() const;

    void OnStarted() override;

private:
    void OnGameInitialized();
    void OnClientFinished(Ref<StoreClient> client);
    bool IsResting() const;
    void SpreadDirt();
    void MakeFullyDirty();
    void ShowMessageOnce();
    void OnTrashCollected();
    void CheckFloorIsClean();
    void SaveState();

    int minStoreLevel = 3; ///< Counted from 0.
    int minDirtCounterToSpawnTrash = 10;
    int spawnTrashInterval = 5;
    int maxTrash = 6;
    int spawnBlotsOn = 40;
    int maxBlots = 3;
    GameTimeSpan floorNextDirtMinTime{1, 0}; ///< How long a fully cleaned floor stays so.
    bool decrementFloorDirtCounterOnTrashCollect = true;
    bool onlyCheckForCleanFloorWhenReachedFullDirt = false;
    std::string dirtyFloorMessageKey;
    float dirtyFloorMessageDuration = 10; ///< Seconds.
    std::shared_ptr<CTAMessage> dirtyFloorCTA;

    std::shared_ptr<StoreDirtControllerStateRecord> state; ///< None until the game is initialised.
};

} // namespace game
