/*
 * Takes a worker from looking for a job, through a shift, to the walk home. An interaction with a
 * candidate opens salary talks, which end in StartWork or GoHome; a worker returning from a save
 * goes directly to StartWork. During the shift a routine ticks the brain each frame, and the brain
 * calls GoHome when it is done. The state decides which action is offered, what an interaction
 * does and whether the routine goes on. Setup or ReturnToWork has to supply the brain first, as
 * the interaction methods dereference it.
 */
#include "game/store/workers/WorkerNPC.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/customers/WalkingClient.h"
#include "game/store/fixtures/OpenShop.h"
#include "game/store/workers/NPCNameGenerator.h"
#include "game/store/workers/WorkerModel.h"
#include "game/store/workers/WorkerNegotiationsContext.h"
#include "game/store/workers/WorkerSalaryGenerator.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/Wording.h"
#include "game/ui/dialogs/ModalWindowScreen.h"

namespace game {
namespace {

constexpr float DollarSignTime = 0.3f;

} // namespace

void WorkerNPC::Describe(TypeBuilder<WorkerNPC>& type) {
    type.Base<Interactable>()
        .Field("walkingClient", &WorkerNPC::walkingClient)
        .Field("workerModel", &WorkerNPC::workerModel)
        .Field("hireAction", &WorkerNPC::hireAction)
        .Field("layoffAction", &WorkerNPC::layoffAction)
        .Field("nameGenerator", &WorkerNPC::nameGenerator)
        .Field("workerSalaryGenerator", &WorkerNPC::workerSalaryGenerator)
        .Field("dollarSign", &WorkerNPC::dollarSign);
}

void WorkerNPC::Setup(const WorkerNPCBaseData& data, std::unique_ptr<IWorkerBrain> workerBrain) {
    baseData = data;
    brain = std::move(workerBrain);
    state = WorkerState::LookingForJob;
    SetCanInteract(true);
    Walk(data.LookingForJobPosition, {this, &WorkerNPC::FaceOpenSign});
}

void WorkerNPC::ReturnToWork(const WorkerNPCBaseData& data, std::unique_ptr<IWorkerBrain> workerBrain) {
    baseData = data;
    brain = std::move(workerBrain);
    SetCanInteract(true);
    StartWork();
}

void WorkerNPC::FaceOpenSign() {
    walkingClient->LookTowards(Environment::Instance()->GetSupermarket()->OpenBadge()->Object().Position());
}

void WorkerNPC::Walk(Vec3 destination, Callback<> arrived) {
    // The idle clip starts before the caller's callback, so a callback that plays another clip has
    // the last word.
    const auto arrive = [this, arrived] {
        PlayIdleAnimation();
        arrived();
    };
    const bool found = walkingClient->TryMoveToOrClosest(destination, {this, arrive});
    LogInfo("Trying to walk to ({:.2f}, {:.2f}, {:.2f}), path found: {}", destination.x, destination.y, destination.z,
            ToText(found));
    // Without a path the worker keeps its present clip and does not walk on the spot.
    if (found)
        workerModel->PlayWalkingAnimation();
}

void WorkerNPC::OnInteractionAction(InteractionSystem&) {
    // A dismissed worker may still be Working while it finishes with a customer, and must not
    // bring up the question again.
    if (brain->IsDismissed())
        return;
    if (state == WorkerState::Working)
        AskToDismiss();
    else if (state == WorkerState::LookingForJob)
        StartNegotiations();
}

void WorkerNPC::AskToDismiss() {
    ModalWindowConfig config;
    config.Message = Localized("UI_WORKER_DISMISS");
    config.AcceptText = Localized("UI_CONFIRM_YES");
    config.CancelText = Localized("UI_CONFIRM_NO");
    // Accepting only sets the brain's flag; the worker leaves when the brain next finds itself
    // free.
    config.Accepted += {this, &WorkerNPC::Dismiss};
    GameManager::Instance()->ShowModalWindow(config);
}

void WorkerNPC::StartNegotiations() {
    const auto context = std::make_shared<WorkerNegotiationsContext>();
    context->NPCObject = this;
    context->NPCName = nameGenerator->Generate(baseData.Seed);
    context->WorkTime = GameTimeManager::Instance()->HoursToNight();
    context->CoreSalary = workerSalaryGenerator->Generate(baseData.Seed, context->WorkTime, baseData.WorkSpeed);
    context->OnCompleted += {this, &WorkerNPC::OnNegotiationsCompleted};

    PlayIdleAnimation();
    // The candidate can be addressed while still on its way to the waiting place, and would
    // otherwise walk on during the talk.
    walkingClient->StopWalk();
    walkingClient->LookTowards(engine::Camera::Main()->Object().Position());
    ShowDollars();
    GameManager::Instance()->StartWorkerSalaryNegotiations(context);
}

void WorkerNPC::OnNegotiationsCompleted(const WorkerNegotiationsContext& context) {
    if (context.Success) {
        // The salary is paid for the rest of the day, so the shift is kept for a start later that day.
        DataSaver::Instance()->SetWorkerShift(std::make_shared<WorkerShiftRecord>(
            WorkerShiftRecord{.HiredOnDay = GameTimeManager::Instance()->CurrentDayNumber(),
                              .Seed = baseData.Seed,
                              .WorkSpeed = baseData.WorkSpeed,
                              .Look = look,
                              .HomePosition = baseData.HomePosition}));
        // The salary generator based on the hire counter shifts its range by this count, so it is
        // raised on success only.
        DataSaver::Instance()->IncreaseHireCount();
        StartWork();
    } else {
        GoHome();
    }
}

void WorkerNPC::StartWork() {
    state = WorkerState::Working;
    // Has to come before Work, because the cashier's Tick uses the counter that Initialize looks
    // up.
    brain->Initialize();
    HideDollars();
    WorkerWasHired(this);
    Work();
}

Routine WorkerNPC::Work() {
    // GoHome changes the state, often from inside Tick, and that alone ends the loop at the next
    // check.
    while (state == WorkerState::Working) {
        base::CallAndLog([this] { brain->Tick(); });
        co_await NextFrame();
    }
}

void WorkerNPC::GoHome() {
    // A repeated call would start the walk home over again.
    if (state == WorkerState::GoingHome)
        return;
    // Only a started shift has a brain to shut down and a saved record to clear. A candidate who
    // was turned down, or sent away at night, skips both.
    if (state == WorkerState::Working) {
        brain->Shutdown();
        DataSaver::Instance()->ClearWorkerShift(true);
    }
    state = WorkerState::GoingHome;
    SetCanInteract(false);
    HideDollars();
    Walk(baseData.HomePosition, {this, &WorkerNPC::OnHomeReached});
}

void WorkerNPC::OnHomeReached() {
    // Listeners are told before the object is destroyed, so they can still use the reference they
    // get.
    WorkerWentHome(this);
    Object().Destroy();
}

void WorkerNPC::ShowDollars() {
    // A hide still under way would otherwise go on shrinking the sign and then deactivate it.
    engine::KillTweens(*dollarSign);
    dollarSign->SetActive(true);
    engine::TweenScale(dollarSign, Vec3::One, DollarSignTime);
}

void WorkerNPC::HideDollars() {
    engine::KillTweens(*dollarSign);
    // Runs when the shrinking ends, as deactivating the sign at once would cut the animation off.
    const auto deactivate = [this] { dollarSign->SetActive(false); };
    engine::TweenScale(dollarSign, Vec3::Zero, DollarSignTime).OnComplete({this, deactivate});
}

void WorkerNPC::PlayInteractionAnimation() {
    workerModel->PlayInteractionAnimation();
}

void WorkerNPC::PlayIdleAnimation() {
    workerModel->PlayIdleAnimation();
}

std::shared_ptr<ActionData> WorkerNPC::GetDefaultAction(InteractionSystem& system) {
    // Neither hiring nor layoff applies on the way home, so the choice is left to the base class.
    if (state == WorkerState::GoingHome)
        return Interactable::GetDefaultAction(system);
    return state == WorkerState::Working ? layoffAction : hireAction;
}

bool WorkerNPC::CanBeInteracted(InteractionSystem& system) {
    return !brain->IsDismissed() && Interactable::CanBeInteracted(system);
}

void WorkerNPC::ShowOutlineImpl(bool shown) {
    // Looked up among the children on first use and kept for later calls.
    if (!outline)
        outline = Object().GetInChildren<engine::Outline>();
    outline->SetEnabled(shown);
}

} // namespace game
