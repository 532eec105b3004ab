#pragma once

#include "engine/physics/BulletTypes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <unordered_map>

// Private to this folder.
namespace engine {

/// An active collider as the world last saw it.
struct ColliderProxy {
    Ref<Collider> collider;
    Shape shape;
    int layer = 0;
    bool trigger = false;
    Ref<RigidBody> body;
    btDbvtNode* leaf = nullptr;

    // A solid collider is either a part of a simulated body or an obstacle of its own.
    std::unique_ptr<btConvexShape> solid;
    std::unique_ptr<btCollisionObject> obstacle;
    Vec3 positionInBody;
    Quat rotationInBody;
};

/// A body that is being simulated. Bullet's body stands at the centre of mass.
struct BodyProxy {
    btCompoundShape shape{false};
    btRigidBody body{1, nullptr, &shape};
    std::vector<ColliderProxy*> parts; ///< In the order of the shape's children.
    Vec3 centerOfMass;
    btTransform previous; ///< Before the last step.
    Vec3 shownPosition;   ///< What the object's pose was last set to; anything else was set by the game.
    Quat shownRotation;
    bool inWorld = false;
    bool awake = false; ///< When the last step began, and so whether Bullet brought its contacts up to date.
    bool stale = true;
    bool moved = false;
    bool settled = false;
};

/// Joins bodies into islands, which sleep only when all of each is still. Bullet joins any two whose bounds come within
/// 14 cm of each other, so that a floor of boxes delivered 8 cm apart was one island, and a customer brushing one box
/// kept them all awake and simulated. Here bodies that have come to rest are joined only to what they touch.
class ContactIslands : public btSimulationIslandManager {
public:
    void updateActivationState(btCollisionWorld* collisions, btDispatcher* dispatcher) override;
};

/// Bullet's world with islands made by contacts.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);
};

/// Keeps a tree of every active collider for queries, and a Bullet world of only those that collide.
class PhysicsWorld : private btOverlapFilterCallback {
public:
    static PhysicsWorld& Get();
    PhysicsWorld();

    void NoteChanged(Collider& collider) { changed.push_back(collider); }
    void NoteMoved(BodyProxy& body) {
        body.moved = true;
        bodiesChanged = true;
    }
    void Remove(Collider& collider);
    void Refresh(RigidBody& body);
    /// Catches up with what the game has changed.
    void Sync();

    std::vector<const ColliderProxy*> Along(const Ray& ray, float range, LayerMask layers);
    std::vector<const ColliderProxy*> Within(const Bounds& bounds, LayerMask layers);

    LayerMask CollidingWith(int layer) const { return meets[layer]; }
    void KeepApart(int first, int second);

    void Advance(float seconds);
    void Simulate(int steps);

private:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;
    /// The lives of a pair's colliders, the lower first.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    /// What one of Bullet's contact lists held when it was last read, at its place in Bullet's array of them.
    struct ContactList {
        const btPersistentManifold* manifold = nullptr;
        bool touching = false;
        int firstPart = 0; ///< Of the first point that touches, in the bodies' own order.
        int secondPart = 0;
        PairKey key;
    };
    struct KeyHash {
        std::size_t operator()(const PairKey& key) const;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    btDbvt& TreeOf(int layer) { return meets[layer].bits ? colliding : raysOnly; }

    void Update(Collider& collider);
    void Insert(Collider& collider);
    bool TryMove(ColliderProxy& proxy, const Shape& shape);
    void WakeAround(const Shape& shape);
    void Withdraw(BodyProxy& body);
    void Rebuild(RigidBody& owner);
    void Place(RigidBody& owner);

    void Step();
    void Show(float sinceStep);
    /// Tells both sides of each contact that was not one in the step before.
    void TellNewContacts();
    ContactList Read(const btPersistentManifold& manifold, const ContactList& before) const;
    std::vector<Pair> FindOverlaps();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    btDbvt colliding;
    btDbvt raysOnly;
    std::array<LayerMask, 32> meets;

    std::vector<Ref<Collider>> changed;
    std::vector<RigidBody*> bodies;
    bool bodiesChanged = false; ///< Some body has moved or is to be rebuilt since the last catching up.
    std::vector<ColliderProxy*> triggers;
    std::vector<ContactList> contactLists;
    std::unordered_map<PairKey, int, KeyHash> contacts; ///< How many of the contact lists touch, by pair.
    std::vector<Pair> overlaps;
    float unstepped = 0; ///< Seconds.
};

} // namespace engine
