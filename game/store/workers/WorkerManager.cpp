/*
 * Sends candidates to the store at random intervals by day, as long as hiring is allowed and
 * nobody is hired. One flag remembers the permission, and a second one, which the update checks,
 * also requires daytime. A hire is reported back through the worker's event and sends the
 * remaining candidates home, as nightfall does. A shift found in the save skips the waiting and
 * the talk.
 */
#include "game/store/workers/WorkerManager.h"

#include "base/types/TypeBuilder.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/workers/WorkerNPC.h"
#include "game/store/workers/WorkerSpawner.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"

namespace game {

void WorkerManager::Describe(TypeBuilder<WorkerManager>& type) {
    type.Field("workerSpawner", &WorkerManager::workerSpawner)
        .Field("minMaxSpawnTime", &WorkerManager::minMaxSpawnTime)
        .Field("maxWorkersAtTime", &WorkerManager::maxWorkersAtTime)
        .Field("cashierBrain", &WorkerManager::cashierBrain);
}

void WorkerManager::OnStarted() {
    GameTimeManager::e_OnDayStateChanged() += {this, &WorkerManager::OnDayStateChanged};
}

void WorkerManager::OnUpdate() {
    // The timer stands still while the limit is reached, so the wait for the next candidate runs
    // only once there is room.
    if (!spawnWorkers || workerSpawner->SpawnedNPCCount() >= maxWorkersAtTime)
        return;
    spawnTimer -= Clock::DeltaTime();
    if (spawnTimer > 0)
        return;
    if (!IsAnyWorkerHired())
        workerSpawner->Spawn(*cashierBrain)->WorkerWasHired += {this, &WorkerManager::OnWorkerWasHired};
    ResetSpawnTimer();
}

void WorkerManager::SetAllowWorkersSpawn(bool allow) {
    allowWorkersSpawn = allow;
    // Worked out here as well as on the day event, so that permission given in the daytime counts
    // at once.
    spawnWorkers = allow && GameTimeManager::Instance()->CurrentDayState() == DayStateType::Day;
}

bool WorkerManager::IsAnyWorkerHired() const {
    return workerSpawner->IsAnyWorkerHired();
}

void WorkerManager::ResetSpawnTimer() {
    spawnTimer = Random::Range(minMaxSpawnTime.x, minMaxSpawnTime.y);
}

void WorkerManager::RestoreShift() {
    DataSaver& save = *DataSaver::Instance();
    const std::shared_ptr<WorkerShiftRecord> shift = save.FindWorkerShift();
    if (!shift)
        return;
    const GameTimeManager& clock = *GameTimeManager::Instance();
    // A shift is good only for the day of the hire and until night. A record that fails either
    // test is cleared.
    if (shift->HiredOnDay != clock.CurrentDayNumber() || clock.CurrentDayState() != DayStateType::Day) {
        save.ClearWorkerShift(false);
        return;
    }
    // The same counter that the cashier's brain goes to.
    const Ref<Checkout> counter = Environment::Instance()->GetSupermarket()->GetCheckouts().at(0);
    workerSpawner->Return(*cashierBrain, *shift, counter->PlayerPosition()->Position())->WorkerWasHired +=
        {this, &WorkerManager::OnWorkerWasHired};
}

void WorkerManager::OnDayStateChanged(DayStateType state) {
    spawnWorkers = allowWorkersSpawn && state == DayStateType::Day;
    if (state == DayStateType::Night)
        workerSpawner->SendWorkersWithoutJobHome();
}

void WorkerManager::OnWorkerWasHired(Ref<WorkerNPC>) {
    LogInfo("<color=magenta>WORKER WAS HIRED</color>");
    // StartWork sets the Working state before it raises the event, so the new hire can already be
    // told from those still looking.
    workerSpawner->SendWorkersWithoutJobHome();
}

} // namespace game
