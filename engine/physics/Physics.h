#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { Hit, Ignore };

/// Questions about the colliders, and the stepping of the bodies. Answers follow the scene as it is now.
class Physics {
public:
    static constexpr float StepSeconds = 0.02f;
    static constexpr float Gravity = 9.81f;

    /// The nearest hit. A collider that contains the ray's origin is not hit.
    static std::optional<RayHit> Raycast(const Ray& ray, float range, LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Hit);
    /// The colliders that really overlap the shape.
    static std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers = LayerMask::All());
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
    /// The colliders whose bounds overlap the box.
    static std::vector<Ref<Collider>> Near(const Bounds& bounds, LayerMask layers = LayerMask::All());

    /// What a layer collides with and triggers. Every layer meets every other until PhysicsSettings says otherwise.
    static LayerMask CollidingWith(int layer);

    /// Takes that many steps now, outside game time, to let things settle.
    static void Simulate(int steps);
    /// Takes the steps that this frame's time calls for, each after OnFixedUpdate. The frame loop calls it.
    static void Update();
};

/// The scene's rules for which layers meet. It must be created before the colliders are first used.
class PhysicsSettings : public Component {
public:
    static void Describe(base::TypeBuilder<PhysicsSettings>& type);
    void OnCreated() override;

private:
    LayerMask raysOnly;           ///< These layers meet nothing.
    std::vector<LayerMask> apart; ///< Pairs of layers that pass through each other.
};

void RegisterPhysicsTypes();

} // namespace engine
