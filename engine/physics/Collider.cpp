/*
 * Holds the settings of the colliders, works out their shapes in the world and tells PhysicsWorld
 * when they change. Setters go through Changed, which marks more than a move and then queues the
 * collider by way of OnMoved. The world catches up later, so several changes in a row cost one
 * update.
 */
#include "engine/physics/Collider.h"

#include "base/types/TypeBuilder.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Objects shrink to nothing when they leave, but a shape needs some size.
constexpr float SmallestHalfSize = 0.001f;
} // namespace

void Collider::Describe(base::TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::center).Field("trigger", &Collider::trigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    trigger = value;
    Changed();
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    Changed();
}

Ref<RigidBody> Collider::Body() const {
    return Object().GetInParent<RigidBody>();
}

void Collider::OnDisabled() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnMoved() {
    // The flag keeps a collider from being queued twice. While inactive it is not queued at all;
    // enabling it calls Changed, which does so.
    if (IsActive() && !std::exchange(changed, true))
        PhysicsWorld::Get().NoteChanged(*this);
}

void Collider::Changed() {
    // Set even if the collider is already queued for a mere move, so that the update still looks
    // for a new body.
    reshaped = true;
    OnMoved();
}

Shape Collider::Placed(Vec3 size, bool round) const {
    Vec3 half = Max(Abs(size * Object().Scale()) / 2, Vec3::One * SmallestHalfSize);
    if (round) {
        // A round shape takes the wider of its two level half sizes and is never shorter than its
        // caps: halves of 1, 0.8 and 0.5 become 1, 1 and 1, a sphere.
        half.x = half.z = std::max(half.x, half.z);
        half.y = std::max(half.y, half.x);
    }
    return {Object().World().Point(center), Object().Rotation(), half, round};
}

void BoxCollider::Describe(base::TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Changed();
}

void CapsuleCollider::Describe(base::TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    Changed();
}

void SphereCollider::Describe(base::TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

} // namespace engine
