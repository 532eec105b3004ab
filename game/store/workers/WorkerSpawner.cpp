#include "game/store/workers/WorkerSpawner.h"

#include "base/types/TypeBuilder.h"
#include "game/core/Utils.h"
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
    const Ref<WorkerNPC> worker = Random::Pick(templates).Instantiate<WorkerNPC>(home, {}, Object());
    worker->WorkerWentHome += {this, &WorkerSpawner::OnWorkerWentHome};
    spawnedNPCs.push_back(worker);

    const WorkerNPCBaseData data{.Seed = int(Random::Range(0.0f, 1'000'000.0f)),
                                 .WorkSpeed = Random::Range(minMaxWorkerSpeed.x, minMaxWorkerSpeed.y),
                                 .HomePosition = home,
                                 .LookingForJobPosition = DrawWaitingPosition()};
    worker->Setup(data, provider.Get(*worker));
    LogInfo("Spawned worker!");
    return worker;
}

Vec3 WorkerSpawner::NextSpawnPosition() {
    if (currentSpawnPointIndex == spawnPointsShuffled.size()) {
        spawnPointsShuffled = spawnPoints;
        Utils::ShuffleList(spawnPointsShuffled);
        currentSpawnPointIndex = 0;
    }
    return spawnPointsShuffled.at(currentSpawnPointIndex++)->Position();
}

Vec3 WorkerSpawner::DrawWaitingPosition() const {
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
