#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
struct ColliderProxy;

/// Gives its object a shape for rays, overlaps and collisions. It belongs to the nearest RigidBody on or above its
/// object; without one it is fixed in place, though it may be moved by hand. One that stands still costs nothing.
class Collider : public Component {
public:
    static void Describe(base::TypeBuilder<Collider>& type);
    Collider();
    ~Collider() override;

    /// A trigger stops nothing. It reports what it overlaps, when either side has a rigid body or is a character, to
    /// the components beside both colliders and beside their bodies.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    Ref<RigidBody> Body() const;
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }
    /// Moves under its own control, so it is not part of the scenery.
    virtual bool IsCharacter() const { return false; }

    void OnEnabled() override { Changed(); }
    void OnDisabled() override;
    void OnMoved() override;
    void OnHierarchyChanged() override { Changed(); }
    void OnLayerChanged() override { Changed(); }

protected:
    void Changed();
    /// A shape of that size in the object's space, at the collider's centre.
    Shape Placed(Vec3 size, bool round) const;

private:
    friend class PhysicsWorld;

    Vec3 center;
    bool trigger = false;
    bool changed = false;
    bool reshaped = false; ///< Changed in more than its pose since the world last caught up.
    std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider : public Collider {
public:
    static void Describe(base::TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    Shape WorldShape() const override { return Placed(size, false); }

private:
    Vec3 size = Vec3::One;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(base::TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);
    Shape WorldShape() const override { return Placed({2 * radius, height, 2 * radius}, true); }

private:
    float radius = 0.5f;
    float height = 2; ///< From tip to tip.
};

class SphereCollider : public Collider {
public:
    static void Describe(base::TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius; }
    Shape WorldShape() const override { return Placed(Vec3::One * 2 * radius, true); }

private:
    float radius = 0.5f;
};

} // namespace engine
