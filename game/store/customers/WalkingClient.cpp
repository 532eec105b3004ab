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
    const float seconds = std::max(Distance(Object().Position(), destination), 0.01f) / agentSpeed;
    engine::TweenPosition(Object(), destination, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete({this, &WalkingClient::DestroyMe});
}

void WalkingClient::LookTowards(Vec3 target) {
    engine::TweenLookAt(Object(), target, 0.3f, true);
}

} // namespace game
