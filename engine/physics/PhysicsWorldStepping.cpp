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

/// Whether Bullet looked at the contacts of this object in the last step: it skips a pair of which neither side is
/// awake, and what stands still is never awake.
bool Stepped(const btCollisionObject& object) {
    return object.isStaticObject() ? object.isActive() : static_cast<const BodyProxy*>(object.getUserPointer())->awake;
}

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
        for (RigidBody* body : bodies) {
            body->proxy->previous = body->proxy->body.getWorldTransform();
            body->proxy->awake = body->proxy->body.isActive();
        }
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

std::size_t PhysicsWorld::KeyHash::operator()(const PairKey& key) const {
    return engine::KeyHash()(key);
}

// Every box on the floor is a contact, and most of them sleep. Bullet leaves the contact list of a pair that it skipped
// as it was, so only those that it looked at are read again: a list is known by its place in Bullet's array, which
// moves a list only when it drops another, and by its address, which a new list may take only in a step that looks at
// it.
void PhysicsWorld::TellNewContacts() {
    const int count = dispatcher.getNumManifolds();
    btPersistentManifold* const* const manifolds = dispatcher.getInternalManifoldPointer();
    std::vector<std::pair<int, ContactList>> changed;
    std::vector<Pair> fresh;
    const ContactList none;
    for (int index = 0; index < count; ++index) {
        const btPersistentManifold& manifold = *manifolds[index];
        const bool known = index < static_cast<int>(contactLists.size()) && contactLists[index].manifold == &manifold;
        if (known && !Stepped(*manifold.getBody0()) && !Stepped(*manifold.getBody1()))
            continue;
        const ContactList& before = known ? contactLists[index] : none;
        const ContactList now = Read(manifold, before);
        if (now.touching && !(before.touching && before.key == now.key) && !contacts.contains(now.key))
            fresh.emplace_back(PartOf(*manifold.getBody0(), now.firstPart).collider,
                               PartOf(*manifold.getBody1(), now.secondPart).collider);
        if (!known || now.touching != before.touching || now.key != before.key)
            changed.emplace_back(index, now);
        else
            contactLists[index] = now;
    }

    const auto drop = [&](const ContactList& list) {
        if (!list.touching)
            return;
        if (const auto found = contacts.find(list.key); --found->second == 0)
            contacts.erase(found);
    };
    for (const auto& [index, now] : changed) {
        if (index < static_cast<int>(contactLists.size())) {
            drop(contactLists[index]);
            contactLists[index] = now;
        } else {
            contactLists.push_back(now);
        }
        if (now.touching)
            ++contacts[now.key];
    }
    for (std::size_t index = count; index < contactLists.size(); ++index)
        drop(contactLists[index]);
    contactLists.resize(count);

    // The handles were taken first, as a hook may take colliders out of the world.
    for (const auto& [first, second] : fresh) {
        TellOneSide(first, second, &Component::OnCollisionEnter);
        TellOneSide(second, first, &Component::OnCollisionEnter);
    }
}

// The parts that a contact list is between stay the same while it lasts, since adding a collider to a body or taking
// one away takes the body out of Bullet's world, and its lists with it.
PhysicsWorld::ContactList PhysicsWorld::Read(const btPersistentManifold& manifold, const ContactList& before) const {
    ContactList list{&manifold};
    for (int each = 0; each < manifold.getNumContacts(); ++each) {
        if (const btManifoldPoint& point = manifold.getContactPoint(each); point.getDistance() < TouchingGap) {
            list.touching = true;
            list.firstPart = point.m_index0;
            list.secondPart = point.m_index1;
            break;
        }
    }
    if (!list.touching)
        return list;
    if (before.manifold == &manifold && before.touching && before.firstPart == list.firstPart &&
        before.secondPart == list.secondPart) {
        list.key = before.key;
    } else {
        list.key = std::minmax(LifeOf(PartOf(*manifold.getBody0(), list.firstPart).collider),
                               LifeOf(PartOf(*manifold.getBody1(), list.secondPart).collider));
    }
    return list;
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
