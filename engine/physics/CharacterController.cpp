/*
 * Moves a capsule through the colliders without handing it to the solver. SimpleMove turns a level
 * velocity and the fall speed into a goal, Slide goes there in short steps, and StepOutOf pushes
 * the capsule out of whatever it then overlaps. On the way a loose body may be given speed, for as
 * long as MayPush allows. The grounded flag and fall speed carry over from one move to the next.
 */
#include "engine/physics/CharacterController.h"

#include "base/types/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace engine {
namespace {

// A unit normal's height is the cosine of the slope, so 0.5 lets slopes of up to 60 degrees count
// as ground.
constexpr float SteepestGround = 0.5f; ///< The height of a unit normal.
constexpr int Passes = 3;              ///< Leaving one side of a corner can mean entering the other.
/// Seconds out of touch after which walking into a body again is a new walk into it.
constexpr double NewWalkAfter = 0.25;

} // namespace

void CharacterController::Describe(base::TypeBuilder<CharacterController>& type) {
    type.Base<CapsuleCollider>()
        .Field("pushSpeed", &CharacterController::pushSpeed)
        .Field("pushReach", &CharacterController::pushReach);
}

void CharacterController::SimpleMove(Vec3 velocity) {
    const float seconds = Clock::DeltaTime();
    // On the ground the fall starts afresh at 1 m/s, which presses the capsule down so that
    // StepOutOf finds the floor and sets grounded again. In the air the speed builds up from move
    // to move.
    fallSpeed = (grounded ? 1 : fallSpeed) + Physics::Gravity * seconds;
    grounded = false;

    Shape capsule = WorldShape();
    const Vec3 offset = capsule.center - Object().Position();
    const Vec3 goal = capsule.center + velocity.WithY(-fallSpeed) * seconds;
    // Turning swings an off-centre capsule, possibly through a wall, so the move starts from where it was last free.
    if (lastPosition == Object().Position())
        capsule.center = lastCenter;
    // The goal was taken before the start was put back, so this motion holds the swing of the
    // capsule as well as the walk.
    Slide(capsule, goal - capsule.center, velocity.WithY(0));

    Object().SetPosition(capsule.center - offset);
    lastPosition = Object().Position();
    lastCenter = capsule.center;
}

// Without a loose body pressing in, nothing changes. Otherwise this is a whole move at zero
// velocity, gravity included.
void CharacterController::GiveWay() {
    const Shape capsule = WorldShape();
    const auto pressing = [&](const Ref<Collider>& each) {
        const Ref<RigidBody> body = each->Body();
        return body && !body->IsKinematic() && !each->IsTrigger() && !each->Object().IsWithin(Object()) &&
               Penetration(capsule, each->WorldShape());
    };
    if (std::ranges::any_of(Physics::Near(capsule.WorldBounds(), Physics::CollidingWith(Object().Layer())), pressing))
        SimpleMove({});
}

void CharacterController::Slide(Shape& capsule, Vec3 motion, Vec3 velocity) {
    Bounds reach = capsule.WorldBounds();
    reach = Bounds::Around(reach.Center(), reach.Size() + Vec3::One * 2 * (motion.Length() + capsule.Radius()));
    std::vector<Ref<Collider>> obstacles = Physics::Near(reach, Physics::CollidingWith(Object().Layer()));
    std::erase_if(obstacles, [&](auto& each) { return each->IsTrigger() || each->Object().IsWithin(Object()); });

    // No step is longer than half the radius, so the capsule cannot jump over a thin wall. With
    // radius 0.5 and a motion of 0.6, 0.6 / 0.25 = 2.4 gives 3 steps of 0.2.
    const int steps = 1 + static_cast<int>(motion.Length() / (capsule.Radius() / 2));
    for (int step = 0; step < steps; ++step) {
        capsule.center += motion / static_cast<float>(steps);
        for (int pass = 0; pass < Passes; ++pass) {
            for (const auto& obstacle : obstacles)
                StepOutOf(*obstacle, capsule, velocity);
        }
    }
}

void CharacterController::StepOutOf(Collider& obstacle, Shape& capsule, Vec3 velocity) {
    const Shape other = obstacle.WorldShape();
    const auto out = capsule.WorldBounds().Overlaps(other.WorldBounds()) ? Penetration(capsule, other) : std::nullopt;
    if (!out)
        return;
    const Vec3 normal = out->Normalized();
    const Ref<RigidBody> body = obstacle.Body();
    const bool loose = body && !body->IsKinematic();
    const bool pushed = loose && MayPush(body);
    if (normal.y > SteepestGround && !loose) {
        // Lifting straight up, rather than along the normal, keeps the capsule from creeping
        // downhill: a depth of 0.1 at a normal height of 0.8 lifts it by 0.125.
        capsule.center.y += out->Length() / normal.y;
        grounded = true;
        return;
    }

    capsule.center += out->WithY(0);
    const Vec3 push = -normal.WithY(0).Normalized();
    // Only the missing speed is added: walking at 2 into a body that already moves at 0.5, with
    // pushSpeed 1.5, adds 1. A faster body is not slowed.
    const float lacking = pushed ? std::min(Dot(velocity, push), pushSpeed) - Dot(body->Velocity(), push) : 0;
    if (lacking > 0)
        body->SetVelocity(body->Velocity() + push * lacking);
}

bool CharacterController::MayPush(const Ref<RigidBody>& body) {
    const double now = Clock::Time();
    std::erase_if(pushes, [&](const Push& each) { return !each.body || now - each.lastTouch > NewWalkAfter; });
    auto push = std::ranges::find(pushes, body, &Push::body);
    if (push == pushes.end())
        push = pushes.insert(pushes.end(), {body, body->Object().Position()});
    // Touching renews the time but not the starting point, so leaning on a body that has reached
    // its limit never earns it more distance.
    push->lastTouch = now;
    return (body->Object().Position() - push->from).WithY(0).Length() < pushReach;
}

} // namespace engine
