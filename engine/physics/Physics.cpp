/*
 * Answers questions about colliders in two stages: PhysicsWorld finds candidates by their bounds,
 * then the exact shapes are tested here. Near stops after the first stage. Stepping is passed on
 * to the world, and PhysicsSettings fills in its table of which layers meet.
 */
#include "engine/physics/Physics.h"

#include "base/types/TypeBuilder.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float range, LayerMask layers, Triggers triggers) {
    // With a unit direction, the range and the hit distances are both in metres.
    const Ray unit{ray.origin, ray.direction.Normalized()};
    std::optional<RayHit> nearest;
    for (const ColliderProxy* proxy : PhysicsWorld::Get().Along(unit, range, layers)) {
        if (proxy->trigger && triggers == Triggers::Ignore)
            continue;
        // Each hit shortens the range for the rest, so the candidates may come in any order.
        if (const auto hit = proxy->shape.Raycast(unit, nearest ? nearest->distance : range))
            nearest = RayHit{proxy->collider, unit.At(hit->distance), hit->normal, hit->distance};
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::Overlap(const Shape& shape, LayerMask layers) {
    std::vector<Ref<Collider>> found = Near(shape.WorldBounds(), layers);
    // Overlapping bounds do not mean overlapping shapes, as with a ball near the corner of a box.
    std::erase_if(found, [&](const Ref<Collider>& each) { return !Penetration(shape, each->WorldShape()); });
    return found;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlap({center, {}, Vec3::One * radius, true}, layers);
}

std::vector<Ref<Collider>> Physics::Near(const Bounds& bounds, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (const ColliderProxy* proxy : PhysicsWorld::Get().Within(bounds, layers))
        found.push_back(proxy->collider);
    return found;
}

LayerMask Physics::CollidingWith(int layer) {
    return PhysicsWorld::Get().CollidingWith(layer);
}

void Physics::Simulate(int steps) {
    PhysicsWorld::Get().Simulate(steps);
}

void Physics::Update() {
    PhysicsWorld::Get().Advance(Clock::DeltaTime());
}

void PhysicsSettings::Describe(base::TypeBuilder<PhysicsSettings>& type) {
    type.Field("raysOnly", &PhysicsSettings::raysOnly).Field("apart", &PhysicsSettings::apart);
}

void PhysicsSettings::OnCreated() {
    PhysicsWorld& world = PhysicsWorld::Get();
    for (int first = 0; first < 32; ++first) {
        // Starting at the first layer visits each pair once, and a layer with itself too.
        for (int second = first; second < 32; ++second) {
            // An entry must hold exactly the pair: layers 2 and 5 match 4 + 32 = 36. An entry of
            // one layer keeps that layer apart from itself, and one of three matches nothing.
            const bool listed = std::ranges::count(apart, LayerMask::Of({first, second}).bits, &LayerMask::bits) > 0;
            if (listed || raysOnly.Has(first) || raysOnly.Has(second))
                world.KeepApart(first, second);
        }
    }
}

void RegisterPhysicsTypes() {
    base::RegisterType<BoxCollider>("BoxCollider");
    base::RegisterType<CapsuleCollider>("CapsuleCollider");
    base::RegisterType<CharacterController>("CharacterController");
    base::RegisterType<PhysicsSettings>("PhysicsSettings");
    base::RegisterType<RigidBody>("RigidBody");
    base::RegisterType<SphereCollider>("SphereCollider");
}

} // namespace engine
