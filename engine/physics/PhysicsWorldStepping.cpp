#include "engine/physics/PhysicsWorld.h"

#include "engine/scene/Scene.h"

#include <unordered_set>
#include <utility>

namespace engine {
namespace {

constexpr float TouchingGap = 0.005f;

const ColliderProxy& PartOf(const btCollisionObject& object, int childIndex) {
    if (object.isStaticObject())
        return *static_cast<const ColliderProxy*>(object.getUserPointer());
    const auto& parts = static_cast<const BodyProxy*>(object.getUserPointer())->parts;
    return *parts[std::clamp<int>(childIndex, 0, static_cast<int>(parts.size()) - 1)];
}

std::uint64_t LifeOf(const Ref<Collider>& collider) {
    return collider ? collider.Lifetime().Id() : 0;
}

template <class Pair>
bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
    return std::ranges::any_of(pairs,
                               [&](const Pair& each) { return each == pair || each == Pair(pair.second, pair.first); });
}

void TellOneSide(const Ref<Collider>& self, const Ref<Collider>& other, void (Component::*hook)(Collider&)) {
    if (!self || !other)
        return;
    const auto call = [&](Component& component) { (component.*hook)(*other); };
    self->Object().Notify(call);
    if (const Ref<RigidBody> body = self->Body(); body && &body->Object() != &self->Object())
        body->Object().Notify(call);
}

/// The two colliders of a pair, either way round; none counts as 0, as none handles are equal.
template <class Pair>
std::pair<std::uint64_t, std::uint64_t> Key(const Pair& pair) {
    return std::minmax(LifeOf(pair.first), LifeOf(pair.second));
}

struct KeyHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& key) const {
        return std::hash<std::uint64_t>()(key.first * 0x9E3779B97F4A7C15u ^ key.second);
    }
};

/// Tells both sides of each pair that is not among the exceptions, which are looked up by key.
template <class Pair>
void Tell(const std::vector<Pair>& pairs, const std::vector<Pair>& except, void (Component::*hook)(Collider&)) {
    std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, KeyHash> skipped;
    for (const Pair& pair : except)
        skipped.insert(Key(pair));
    for (const Pair& pair : pairs) {
        if (skipped.contains(Key(pair)))
            continue;
        TellOneSide(pair.first, pair.second, hook);
        TellOneSide(pair.second, pair.first, hook);
    }
}

} // namespace

void PhysicsWorld::Advance(float seconds) {
    for (unstepped += seconds; unstepped >= Physics::StepSeconds; unstepped -= Physics::StepSeconds) {
        Scene::FixedUpdate();
        Step();
    }
    Show(unstepped / Physics::StepSeconds);
}

void PhysicsWorld::Simulate(int steps) {
    for (int step = 0; step < steps; ++step) {
        Step();
        Show(1);
    }
}

void PhysicsWorld::Step() {
    Sync();
    if (std::ranges::any_of(bodies, [](const RigidBody* body) { return !body->IsResting(); })) {
        for (RigidBody* body : bodies)
            body->proxy->previous = body->proxy->body.getWorldTransform();
        world.stepSimulation(Physics::StepSeconds, 0);
        TellNewContacts();
    }

    const std::vector<Pair> now = FindOverlaps();
    const std::vector<Pair> before = std::exchange(overlaps, now);
    Tell(before, now, &Component::OnTriggerExit);
    Tell(now, before, &Component::OnTriggerEnter);
    Tell(now, {}, &Component::OnTriggerStay);
}

// Objects are shown between the last two steps, so they move evenly at any frame rate.
void PhysicsWorld::Show(float sinceStep) {
    Sync();
    for (RigidBody* owner : bodies) {
        BodyProxy& proxy = *owner->proxy;
        if (std::exchange(proxy.settled, owner->IsResting()) && proxy.settled)
            continue;
        const btTransform& latest = proxy.body.getWorldTransform();
        const float t = proxy.settled ? 1 : sinceStep;
        const Quat rotation = Slerp(FromBullet(proxy.previous.getRotation()), FromBullet(latest.getRotation()), t);
        const Vec3 center = base::Lerp(FromBullet(proxy.previous.getOrigin()), FromBullet(latest.getOrigin()), t);
        owner->Object().SetPose(center - rotation * proxy.centerOfMass, rotation);
        proxy.shownPosition = owner->Object().Position();
        proxy.shownRotation = owner->Object().Rotation();
    }
}

// Every box resting on the floor is a contact, so with a thousand of them those of the step before are found by key,
// and handles are made only for the new ones.
void PhysicsWorld::TellNewContacts() {
    std::vector<PairKey> found;
    std::vector<Pair> fresh;
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        for (int each = 0; each < manifold.getNumContacts(); ++each) {
            if (const btManifoldPoint& point = manifold.getContactPoint(each); point.getDistance() < TouchingGap) {
                const Ref<Collider>& first = PartOf(*manifold.getBody0(), point.m_index0).collider;
                const Ref<Collider>& second = PartOf(*manifold.getBody1(), point.m_index1).collider;
                const PairKey key = std::minmax(LifeOf(first), LifeOf(second));
                found.push_back(key);
                if (!std::ranges::binary_search(contacts, key))
                    fresh.emplace_back(first, second);
                break;
            }
        }
    }
    std::ranges::sort(found);
    contacts = std::move(found);
    // The handles were taken first, as a hook may take colliders out of the world.
    for (const auto& [first, second] : fresh) {
        TellOneSide(first, second, &Component::OnCollisionEnter);
        TellOneSide(second, first, &Component::OnCollisionEnter);
    }
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::FindOverlaps() {
    const auto moves = [](const ColliderProxy& proxy) { return proxy.body || proxy.collider->IsCharacter(); };
    Sync();
    std::vector<Pair> found;
    for (const ColliderProxy* trigger : triggers) {
        for (const ColliderProxy* other : Within(trigger->shape.WorldBounds(), meets[trigger->layer])) {
            const bool ownPart = other == trigger || (other->body && other->body == trigger->body);
            if (ownPart || !(moves(*trigger) || moves(*other)))
                continue;
            const Pair pair(trigger->collider, other->collider);
            if (!Holds(found, pair) && Penetration(trigger->shape, other->shape))
                found.push_back(pair);
        }
    }
    return found;
}

} // namespace engine
