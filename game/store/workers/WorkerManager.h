#pragma once

#include "game/core/Enums.h"
#include "game/core/Singleton.h"

namespace game {

class WorkerBrainProvider;
class WorkerNPC;
class WorkerSpawner;

/// Sends job seekers to the store by day, while the player holds the hiring permit.
class WorkerManager : public Singleton<WorkerManager> {
public:
    static void Describe(TypeBuilder<WorkerManager>& type);

    /// A permit bought at night takes effect in the morning.
    void SetAllowWorkersSpawn(bool allow);
    bool IsAnyWorkerHired() const;
    void ResetSpawnTimer();
    /// Brings back the cashier whose salary was paid today, while it is still day.
    void RestoreShift();

    void OnStarted() override;

private:
    void OnUpdate() override;
    void OnDayStateChanged(DayStateType state);
    void OnWorkerWasHired(Ref<WorkerNPC> worker);

    Ref<WorkerSpawner> workerSpawner;
    Vec2 minMaxSpawnTime{5, 10}; ///< Seconds.
    int maxWorkersAtTime = 1;
    std::shared_ptr<WorkerBrainProvider> cashierBrain;

    bool allowWorkersSpawn = false;
    bool spawnWorkers = false;
    float spawnTimer = 1;
};

} // namespace game
