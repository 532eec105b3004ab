#pragma once

#include "game/store/interaction/Interactable.h"
#include "game/store/workers/IWorkerBrain.h"

namespace game {

class NPCNameGenerator;
class WalkingClient;
class WorkerModel;
class WorkerSalaryGenerator;
struct WorkerNegotiationsContext;

enum class WorkerState { LookingForJob = 0, Working = 1, GoingHome = 2 };

struct WorkerNPCBaseData {
    int Seed = 0; ///< Decides the name and the salary.
    float WorkSpeed = 1;
    Vec3 HomePosition;
    Vec3 LookingForJobPosition;
};

/// A worker: waits outside to be hired, works a shift and walks home.
class WorkerNPC : public Interactable {
public:
    static void Describe(TypeBuilder<WorkerNPC>& type);

    Event<Ref<WorkerNPC>> WorkerWentHome;
    Event<Ref<WorkerNPC>> WorkerWasHired;

    /// Sends it to the waiting line.
    void Setup(const WorkerNPCBaseData& data, std::unique_ptr<IWorkerBrain> workerBrain);
    /// Starts the shift that a start on the day of the hire found in the save: no talk, nothing paid.
    void ReturnToWork(const WorkerNPCBaseData& data, std::unique_ptr<IWorkerBrain> workerBrain);
    WorkerState State() const { return state; }
    float WorkSpeed() const { return baseData.WorkSpeed; }
    /// Which of the spawner's templates it was made from.
    int Look() const { return look; }
    void SetLook(int index) { look = index; }

    /// It stays where it is when there is no way there.
    void Walk(Vec3 destination, Callback<> arrived);
    void StartWork();
    /// It finishes the task in hand first.
    void Dismiss() { brain->Dismiss(); }
    /// It is destroyed when it gets there.
    void GoHome();

    void ShowDollars();
    void HideDollars();
    void PlayInteractionAnimation();
    void PlayIdleAnimation();

    void OnInteractionAction(InteractionSystem& system) override;
    std::shared_ptr<ActionData> GetDefaultAction(InteractionSystem& system) override;
    bool CanBeInteracted(InteractionSystem& system) override;
    void ShowOutlineImpl(bool shown) override;

private:
    void FaceOpenSign();
    void AskToDismiss();
    void StartNegotiations();
    void OnNegotiationsCompleted(const WorkerNegotiationsContext& context);
    Routine Work();
    void OnHomeReached();

    Ref<WalkingClient> walkingClient;
    Ref<WorkerModel> workerModel;
    std::shared_ptr<ActionData> hireAction;
    std::shared_ptr<ActionData> layoffAction;
    std::shared_ptr<NPCNameGenerator> nameGenerator;
    std::shared_ptr<WorkerSalaryGenerator> workerSalaryGenerator;
    Ref<SceneObject> dollarSign;

    WorkerNPCBaseData baseData;
    std::unique_ptr<IWorkerBrain> brain;
    WorkerState state = WorkerState::LookingForJob;
    int look = 0;
};

} // namespace game
