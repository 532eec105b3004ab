#include "game/store/player/ViewPath.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Layers.h"

namespace game {
namespace {

/// A little more than the corners of the camera's near plane, in metres.
constexpr float EyeReach = 0.1f;
/// Half the reach, so no wall is thin enough to slip between two looks.
constexpr float Stride = EyeReach / 2;

bool IsFixed(const engine::Collider& collider, const SceneObject* own) {
    if (collider.IsTrigger() || collider.IsCharacter() || collider.Object().Layer() == layers::Barrier)
        return false;
    if (own && collider.Object().IsWithin(*own))
        return false;
    const Ref<engine::RigidBody> body = collider.Body();
    return !body || body->IsKinematic();
}

bool TouchesFixed(Vec3 point, const SceneObject* own) {
    for (const Ref<engine::Collider>& each :
         engine::Physics::OverlapSphere(point, EyeReach, engine::Physics::CollidingWith(layers::Player))) {
        if (IsFixed(*each, own))
            return true;
    }
    return false;
}

} // namespace

bool IsViewPathClear(Vec3 from, Vec3 to, const SceneObject* own) {
    const float length = Distance(from, to);
    const int steps = std::max(1, int(std::ceil(length / Stride)));
    for (int step = 1; step <= steps; ++step) {
        if (TouchesFixed(base::Lerp(from, to, float(step) / float(steps)), own))
            return false;
    }
    return true;
}

} // namespace game
