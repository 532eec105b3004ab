#include "game/store/customers/WalkingClient.h"

#include "base/types/TypeBuilder.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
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
    const std::optional<Vec3> closest =
        engine::Navigation::NearestPoint(destination, ClosestPointRange, agent->IsStaff());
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
    if (const Vec3 way = (destination - Object().Position()).WithY(0); way.Length() > 1e-4f)
        straightWay = way.Normalized();
    engine::TweenPosition(Object(), destination, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete({this, &WalkingClient::DestroyMe});
}

void WalkingClient::OnLateUpdate() {
    if (!straightWay)
        return;
    // The tween has put it on the straight way; it stands aside from there, turning no faster than it walks.
    const Vec3 onTheWay = Object().Position();
    Vec3 wanted;
    for (const engine::NavAgent* solid : engine::Navigation::SolidAgents()) {
        if (const Vec3 aside = SidestepFor(*solid, onTheWay); aside.Length() > wanted.Length())
            wanted = aside;
    }
    sidestep = MoveTowards(sidestep, wanted, agentSpeed * Clock::DeltaTime());
    if (sidestep != Vec3())
        Object().SetPosition(onTheWay + sidestep);
}

Vec3 WalkingClient::SidestepFor(const engine::NavAgent& solid, Vec3 onTheWay) const {
    const float clear = agent->Radius() + solid.Radius();
    const Vec3 across{straightWay->z, 0, -straightWay->x};
    const Vec3 offset = (onTheWay - solid.Object().Position()).WithY(0);
    const float along = Dot(offset, *straightWay), beside = Dot(offset, across);
    // It starts to step aside one clearance before it would come near, which at its own pace is soon enough.
    if (std::abs(along) >= 2 * clear || std::abs(beside) >= clear)
        return {};
    // It passes on the side where it already is.
    const float side = beside + Dot(sidestep, across) < 0 ? -1.0f : 1.0f;
    return across * (side * clear - beside);
}

void WalkingClient::LookTowards(Vec3 target) {
    engine::TweenLookAt(Object(), target, 0.3f, true);
}

} // namespace game
