#pragma once

#include "game/core/Vocabulary.h"

namespace game {

class WorkerBrainProvider;
class WorkerNPC;
struct WorkerShiftRecord;

/// Creates candidates and keeps track of them until they are home again.
class WorkerSpawner : public Component {
public:
    static void Describe(TypeBuilder<WorkerSpawner>& type);

    Ref<WorkerNPC> Spawn(const WorkerBrainProvider& provider);
    /// The hired worker of that shift, at work where it stands.
    Ref<WorkerNPC> Return(const WorkerBrainProvider& provider, const WorkerShiftRecord& shift, Vec3 at);
    /// Hired or not.
    int SpawnedNPCCount() const { return static_cast<int>(spawnedNPCs.size()); }
    bool IsAnyWorkerHired() const;
    void SendWorkersWithoutJobHome();

private:
    Ref<WorkerNPC> Create(int look, Vec3 position);
    Vec3 NextSpawnPosition();
    Vec3 DrawWaitingPosition() const;
    void OnWorkerWentHome(Ref<WorkerNPC> worker);

    std::vector<Template> templates;
    std::vector<Ref<SceneObject>> spawnPoints;
    std::vector<Ref<SceneObject>> waitForHirePositions; ///< The first and the last bound the waiting line.
    Vec2 minMaxWorkerSpeed{0.8f, 1.2f};

    std::vector<Ref<SceneObject>> spawnPointsShuffled;
    std::size_t currentSpawnPointIndex = 0;
    std::vector<Ref<WorkerNPC>> spawnedNPCs;
};

} // namespace game
