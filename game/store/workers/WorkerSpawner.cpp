/*
 * Makes workers in two ways, as new candidates with random traits or from a saved shift, and keeps
 * them in spawnedNPCs until they are home. Both ways go through Create, which adds the worker to
 * that list and listens for WorkerWentHome, and then hand over the data and a brain. The questions
 * about hired workers and the sending home read the same list.
 */
#include "game/store/workers/WorkerSpawner.h"

#include "base/types/TypeBuilder.h"
#include "game/core/Utils.h"
#include "game/core/save/SaveRecords.h"
#include "game/store/workers/WorkerNPC.h"

namespace game {

void WorkerSpawner::Describe(TypeBuilder<WorkerSpawner>& type) {
    type.Field("templates", &WorkerSpawner::templates)
        .Field("spawnPoints", &WorkerSpawner::spawnPoints)
        .Field("waitForHirePositions", &WorkerSpawner::waitForHirePositions)
        .Field("minMaxWorkerSpeed", &WorkerSpawner::minMaxWorkerSpeed);
}

Ref<WorkerNPC> WorkerSpawner::Spawn(const WorkerBrainProvider& provider) {
    const Vec3 home = NextSpawnPosition();
    const Ref<WorkerNPC> worker = Create(Random::Range(0, int(templates.size())), home);

    const WorkerNPCBaseData data{.Seed = int(Random::Range(0.0f, 1'000'000.0f)),
                                 .WorkSpeed = Random::Range(minMaxWorkerSpeed.x, minMaxWorkerSpeed.y),
                                 .HomePosition = home,
                                 .LookingForJobPosition = DrawWaitingPosition()};
    worker->Setup(data, provider.Get(*worker));
    LogInfo("Spawned worker!");
    return worker;
}

Ref<WorkerNPC> WorkerSpawner::Return(const WorkerBrainProvider& provider, const WorkerShiftRecord& shift, Vec3 at) {
    // A saved look may lie outside the templates: with 4 of them, 7 becomes 3. There must be at
    // least one, or the upper bound falls below the lower.
    const Ref<WorkerNPC> worker = Create(std::clamp(shift.Look, 0, int(templates.size()) - 1), at);
    const WorkerNPCBaseData data{
        .Seed = shift.Seed,
        .WorkSpeed = std::clamp(shift.WorkSpeed, minMaxWorkerSpeed.x, minMaxWorkerSpeed.y),
        .HomePosition = shift.HomePosition,
        .LookingForJobPosition = at,
    };
    worker->ReturnToWork(data, provider.Get(*worker));
    LogInfo("Worker is back at work");
    return worker;
}

Ref<WorkerNPC> WorkerSpawner::Create(int look, Vec3 position) {
    const Ref<WorkerNPC> worker = templates.at(std::size_t(look)).Instantiate<WorkerNPC>(position, {}, Object());
    worker->SetLook(look);
    // Listening starts before Setup or ReturnToWork runs, and this event is what takes the worker
    // off the list again.
    worker->WorkerWentHome += {this, &WorkerSpawner::OnWorkerWentHome};
    spawnedNPCs.push_back(worker);
    return worker;
}

Vec3 WorkerSpawner::NextSpawnPosition() {
    // Both sides are 0 at first, so the first call shuffles. With three points, three calls use
    // each once and the fourth shuffles anew. Without any points, at() throws.
    if (currentSpawnPointIndex == spawnPointsShuffled.size()) {
        spawnPointsShuffled = spawnPoints;
        Utils::ShuffleList(spawnPointsShuffled);
        currentSpawnPointIndex = 0;
    }
    return spawnPointsShuffled.at(currentSpawnPointIndex++)->Position();
}

Vec3 WorkerSpawner::DrawWaitingPosition() const {
    // Places between the first and the last are not used; a single one gives the same spot each
    // time.
    const Vec3 first = waitForHirePositions.at(0)->Position();
    return base::Lerp(first, waitForHirePositions.back()->Position(), Random::Range(0.0f, 1.0f));
}

bool WorkerSpawner::IsAnyWorkerHired() const {
    return std::ranges::any_of(spawnedNPCs, [](const auto& worker) { return worker->State() == WorkerState::Working; });
}

void WorkerSpawner::SendWorkersWithoutJobHome() {
    for (const Ref<WorkerNPC>& worker : spawnedNPCs) {
        if (worker->State() != WorkerState::Working)
            worker->GoHome();
    }
}

void WorkerSpawner::OnWorkerWentHome(Ref<WorkerNPC> worker) {
    std::erase(spawnedNPCs, worker);
}

} // namespace game
