#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct BodyProxy;

/// Lets its object fall, tumble and be pushed, with the colliders on and below it as its shape.
/// Setting the object's pose puts the body there.
class RigidBody : public Component {
public:
    static void Describe(base::TypeBuilder<RigidBody>& type);
    RigidBody();
    ~RigidBody() override;

    /// A kinematic body moves only when its object is moved.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    bool UsesGravity() const { return gravity; }
    void SetUsesGravity(bool value);

    /// Metres a second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    bool IsResting() const;
    /// Lets the body rest where it stands, as one that has come to rest does, until something moves or touches it.
    void Rest();

    /// Newtons, for the length of one physics step.
    void AddForce(Vec3 force);
    /// Away from a point, falling to nothing at the radius. `upwards` lowers the point, which throws things up.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwards = 0);

    void OnEnabled() override { Changed(); }
    void OnDisabled() override;
    void OnMoved() override;

private:
    friend class PhysicsWorld;

    void Changed();
    /// Null unless the body is being simulated.
    BodyProxy* Simulated() const;

    float mass = 1;
    float drag = 0.05f;
    float angularDrag = 0.3f;
    bool kinematic = false;
    bool gravity = true;
    std::unique_ptr<BodyProxy> proxy;
};

} // namespace engine
