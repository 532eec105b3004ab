#include "game/store/customers/WalkingClient.h"

#include "base/types/TypeBuilder.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/PoseTweens.h"

namespace game {
namespace {

constexpr float ArrivalDistance = 0.1f;
constexpr float ClosestPointRange = 5;

} // namespace

void WalkingClient::Describe(TypeBuilder<WalkingClient>& type) {
    type.Field("agentSpeed", &WalkingClient::agentSpeed);
}

void WalkingClient::OnCreated() {
    agent = Object().Get<engine::NavAgent>();
}

bool WalkingClient::TryMove(Vec3 destination, OnMoveDone arrived) {
    const engine::NavPath path = agent->FindPath(destination);
    if (path.status != engine::PathStatus::Complete)
        return false;
    // A turn on the spot would fight the agent for the facing.
    engine::KillTweens(Object());
    moveDone = std::move(arrived);
    checkDestinationReached = true;
    agent->SetPath(path);
    return true;
}

bool WalkingClient::TryMoveToOrClosest(Vec3 destination, const OnMoveDone& arrived) {
    if (TryMove(destination, arrived))
        return true;
    const std::optional<Vec3> closest = engine::Navigation::NearestPoint(destination, ClosestPointRange);
    return closest && TryMove(*closest, arrived);
}

void WalkingClient::OnUpdate() {
    if (!checkDestinationReached || agent->RemainingDistance() >= ArrivalDistance)
        return;
    StopWalk();
    moveDone();
}

void WalkingClient::StopWalk() {
    agent->ClearPath();
    checkDestinationReached = false;
}

void WalkingClient::GoToLinear(Vec3 destination) {
    StopRoutines();
    WalkStraight(destination);
}

Routine WalkingClient::WalkStraight(Vec3 destination) {
    while (true) {
        const Vec3 from = Object().Position();
        const Vec3 to = MoveTowards(from, destination, agentSpeed * Clock::DeltaTime());
        if (to == destination)
            break;
        Object().SetPosition(engine::Navigation::StepRound(*agent, to));
        co_await NextFrame();
    }
    Object().SetPosition(destination);
    DestroyMe();
}

void WalkingClient::LookTowards(Vec3 target) {
    engine::TweenLookAt(Object(), target, 0.3f, true);
}

} // namespace game
