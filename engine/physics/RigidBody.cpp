/*
 * Carries a component's settings and commands over to the proxy that stands for it in Bullet's
 * world. Changed settings ask the physics world to refresh the body, while commands that write to
 * the proxy get it through Simulated(), which lets the world catch up first. Without a proxy,
 * those commands do nothing, velocity reads as zero and the body counts as resting.
 */
#include "engine/physics/RigidBody.h"

#include "base/types/TypeBuilder.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void RigidBody::Describe(base::TypeBuilder<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass).Field("drag", &RigidBody::drag).Field("angularDrag", &RigidBody::angularDrag);
    type.Field("kinematic", &RigidBody::kinematic).Field("gravity", &RigidBody::gravity);
}

// Defined here because destroying the unique_ptr needs the full BodyProxy, which the header only
// declares.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) != value)
        Changed();
}

void RigidBody::SetUsesGravity(bool value) {
    if (std::exchange(gravity, value) != value)
        Changed();
}

Vec3 RigidBody::Velocity() const {
    return proxy ? FromBullet(proxy->body.getLinearVelocity()) : Vec3();
}

void RigidBody::SetVelocity(Vec3 value) {
    if (BodyProxy* simulated = Simulated()) {
        simulated->body.setLinearVelocity(ToBullet(value));
        // Bullet does not move a sleeping body, so without waking it the new velocity would have
        // no effect.
        simulated->body.activate();
    }
}

bool RigidBody::IsResting() const {
    return !proxy || !proxy->body.isActive();
}

void RigidBody::Rest() {
    if (BodyProxy* simulated = Simulated()) {
        // Sleeping does not by itself clear the velocities, and Velocity() would go on reporting
        // the old one.
        simulated->body.setLinearVelocity({0, 0, 0});
        simulated->body.setAngularVelocity({0, 0, 0});
        simulated->body.setActivationState(ISLAND_SLEEPING);
    }
}

void RigidBody::AddForce(Vec3 force) {
    // The force turns into a change of velocity at once, so a lasting push must be given again for
    // each step.
    SetVelocity(Velocity() + force * (Physics::StepSeconds / mass));
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwards) {
    const Vec3 away = Object().Position() - origin;
    // At 1 m from the origin with a radius of 4 the strength is 0.75, and from 4 m on it is 0. A
    // radius of 0 or less gives full strength at any distance.
    const float strength = radius > 0 ? base::Clamp01(1 - away.Length() / radius) : 1;
    AddForce((away + Vec3::Up * upwards).Normalized() * force * strength);
}

void RigidBody::OnDisabled() {
    Changed();
}

void RigidBody::OnMoved() {
    if (proxy)
        PhysicsWorld::Get().NoteMoved(*proxy);
}

void RigidBody::Changed() {
    PhysicsWorld::Get().Refresh(*this);
}

BodyProxy* RigidBody::Simulated() const {
    // Catching up may create or replace the proxy, so the pointer is read only afterwards.
    PhysicsWorld::Get().Sync();
    return proxy.get();
}

} // namespace engine
