/*
 * Keeps Bullet's world and two trees of bounds in step with the scene's colliders and bodies.
 * Changes are only queued; Sync applies them, and both tree queries begin with it. A collider's
 * proxy has a leaf in a tree and, if it is solid, is either a fixed obstacle in Bullet or a part
 * of a simulated body. Changing a part withdraws its body from the world, and the end of Sync
 * rebuilds it once from all its parts.
 */
#include "engine/physics/PhysicsWorld.h"

#include "base/ProcessState.h"

#include <utility>

namespace engine {
namespace {

base::ProcessState<PhysicsWorld> instance;

constexpr float Friction = 0.7f;

// Gathers the proxies of the leaves that a tree search reaches, less those on unwanted layers. The
// search compares bounds only, so an exact test is left to the caller.
struct Collector : btDbvt::ICollide {
    explicit Collector(LayerMask layers) : layers(layers) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        if (const auto* proxy = static_cast<const ColliderProxy*>(leaf->data); layers.Has(proxy->layer))
            found.push_back(proxy);
    }

    LayerMask layers;
    std::vector<const ColliderProxy*> found;
};

bool Near(Vec3 a, Vec3 b) {
    return Distance(a, b) < 1e-3f;
}

// Takes away the object's position and rotation but not its scale, so offsets stay in metres, as a
// Bullet body needs. For an unrotated object at (1, 0, 0), a shape at (1, 2, 0) gets the offset
// (0, 2, 0).
std::pair<Vec3, Quat> PoseWithin(const SceneObject& object, const Shape& shape) {
    const Quat toLocal = object.Rotation().Inverse();
    return {toLocal * (shape.center - object.Position()), toLocal * shape.rotation};
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return *instance;
}

// Groups the bodies that must sleep and wake together. Nearness joins two bodies only while both
// are active; otherwise it takes a real contact, so a sleeping body is not tied to one that merely
// comes close.
void ContactIslands::updateActivationState(btCollisionWorld* collisions, btDispatcher* dispatcher) {
    int index = 0;
    btCollisionObjectArray& objects = collisions->getCollisionObjectArray();
    for (int each = 0; each < objects.size(); ++each) {
        btCollisionObject& object = *objects[each];
        // The tags index the union-find, so they run from 0 without gaps. Fixed objects get none,
        // and the mergesSimulationIslands tests below keep them from being united; otherwise one
        // floor would join everything that stands on it.
        if (!object.isStaticOrKinematicObject())
            object.setIslandTag(index++);
        object.setCompanionId(-1);
        object.setHitFraction(1);
    }
    initUnionFind(index);
    // Bodies on the move stay together with whatever comes near them, as in Bullet.
    const btBroadphasePairArray& pairs = collisions->getPairCache()->getOverlappingPairArray();
    for (int each = 0; each < pairs.size(); ++each) {
        const auto& first = *static_cast<const btCollisionObject*>(pairs[each].m_pProxy0->m_clientObject);
        const auto& second = *static_cast<const btCollisionObject*>(pairs[each].m_pProxy1->m_clientObject);
        if (first.getActivationState() == ACTIVE_TAG && second.getActivationState() == ACTIVE_TAG &&
            first.mergesSimulationIslands() && second.mergesSimulationIslands())
            getUnionFind().unite(first.getIslandTag(), second.getIslandTag());
    }
    for (int each = 0; each < dispatcher->getNumManifolds(); ++each) {
        const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(each);
        const btCollisionObject& first = *manifold.getBody0();
        const btCollisionObject& second = *manifold.getBody1();
        // A manifold can exist for a pair that is near but does not touch, hence the count of
        // contacts.
        if (manifold.getNumContacts() > 0 && first.mergesSimulationIslands() && second.mergesSimulationIslands())
            getUnionFind().unite(first.getIslandTag(), second.getIslandTag());
    }
}

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // The world owns its island manager and frees it as Bullet allocated it.
    m_islandManager->~btSimulationIslandManager();
    // Freeing only releases the memory, so the destructor had to be called by hand first. The new
    // manager is allocated the same way because the base class will free it with btAlignedFree.
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(ContactIslands), 16)) ContactIslands;
}

PhysicsWorld::PhysicsWorld() {
    meets.fill(LayerMask::All());
    // Bullet now refreshes the bounds of active objects only, so code that moves an obstacle or a
    // sleeping body must call updateSingleAabb itself, as TryMove and Place do.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(this);
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto& a = *static_cast<btCollisionObject*>(first->m_clientObject);
    const auto& b = *static_cast<btCollisionObject*>(second->m_clientObject);
    // The user index holds the layer. Bullet's default is -1, which would index outside the table,
    // so it must be set before an object is added to the world.
    return !(a.isStaticObject() && b.isStaticObject()) && meets[a.getUserIndex()].Has(b.getUserIndex());
}

void PhysicsWorld::KeepApart(int first, int second) {
    // Both directions are cleared because the pair test looks from one side only, and either
    // object may come first.
    meets[first].bits &= ~(1u << second);
    meets[second].bits &= ~(1u << first);
}

// Expects a unit direction, so that the range is in metres. It is cut to 10,000 because an endless
// one would give the tree an end point at infinity.
std::vector<const ColliderProxy*> PhysicsWorld::Along(const Ray& ray, float range, LayerMask layers) {
    Sync();
    Collector collector(layers);
    for (const btDbvt* tree : {&colliding, &raysOnly})
        btDbvt::rayTest(tree->m_root, ToBullet(ray.origin), ToBullet(ray.At(std::min(range, 1e4f))), collector);
    return std::move(collector.found);
}

std::vector<const ColliderProxy*> PhysicsWorld::Within(const Bounds& bounds, LayerMask layers) {
    Sync();
    Collector collector(layers);
    colliding.collideTV(colliding.m_root, ToBullet(bounds), collector);
    // The second tree is searched only if the mask names a layer kept there, and then just once,
    // since the collector filters the layers itself.
    for (int layer = 0; layer < 32; ++layer) {
        if (layers.Has(layer) && &TreeOf(layer) == &raysOnly) {
            raysOnly.collideTV(raysOnly.m_root, ToBullet(bounds), collector);
            break;
        }
    }
    return std::move(collector.found);
}

void PhysicsWorld::Sync() {
    // The queue is emptied before the work starts. A collider may have gone or been disabled since
    // it was queued; the flag is cleared for a disabled one too, or it could never be queued
    // again.
    for (const Ref<Collider>& collider : std::exchange(changed, {})) {
        if (collider && std::exchange(collider->changed, false) && collider->IsActive())
            Update(*collider);
    }
    // Each question asked of the world catches up first, and the start asks one for each of thousands of boxes.
    if (!std::exchange(bodiesChanged, false))
        return;
    // Bodies come after colliders, because updating a collider can make its body stale.
    for (RigidBody* body : bodies) {
        if (body->proxy->stale)
            Rebuild(*body);
        else if (std::exchange(body->proxy->moved, false))
            Place(*body);
    }
}

void PhysicsWorld::Update(Collider& collider) {
    ColliderProxy* proxy = collider.proxy.get();
    // Only a change of parent or of a body gives a collider another body, and those count as more than a move: the
    // bodies that physics moves each step skip the walk up their objects.
    const bool onlyMoved = !std::exchange(collider.reshaped, false);
    // Layer, trigger and body decide where a proxy is kept, so a change in any of them calls for a
    // new one.
    const bool sameKind = proxy && proxy->layer == collider.Object().Layer() &&
                          proxy->trigger == collider.IsTrigger() && (onlyMoved || proxy->body == collider.Body());
    if (sameKind && TryMove(*proxy, collider.WorldShape()))
        return;
    Remove(collider);
    Insert(collider);
}

// Updates a proxy where it is, or returns false, with nothing altered, if Bullet's copy no longer
// fits and must be made anew.
bool PhysicsWorld::TryMove(ColliderProxy& proxy, const Shape& shape) {
    // The size is compared with the one Bullet holds, not with the last one seen. A half size that
    // grows by 0.4 mm a call passes at 0.4 and 0.8 mm and is rebuilt at 1.2 mm.
    if (proxy.solid && !Near(shape.halfSize, proxy.shape.halfSize))
        return false;
    if (proxy.obstacle) {
        proxy.obstacle->setWorldTransform(ToBullet(shape.center, shape.rotation));
        world.updateSingleAabb(proxy.obstacle.get());
        // Wakes what rested against the old place, then what is near the new one. The old shape
        // must be used before it is overwritten below.
        WakeAround(proxy.shape);
        WakeAround(shape);
    } else if (proxy.solid) {
        // A part that moves along with its body keeps its pose within it, and then only its leaf
        // needs an update. A part shifted within the body makes the body's shape wrong.
        const auto [position, rotation] = PoseWithin(proxy.body->Object(), shape);
        if (!Near(position, proxy.positionInBody) || Angle(rotation, proxy.rotationInBody) > 0.5f)
            return false;
    }
    // A slow change of size adds up against the size that Bullet was given.
    proxy.shape = {shape.center, shape.rotation, proxy.solid ? proxy.shape.halfSize : shape.halfSize, shape.round};
    btDbvtVolume volume = ToBullet(shape.WorldBounds());
    TreeOf(proxy.layer).update(proxy.leaf, volume);
    return true;
}

void PhysicsWorld::Insert(Collider& collider) {
    collider.proxy.reset(new ColliderProxy{collider, collider.WorldShape(), collider.Object().Layer(),
                                           collider.IsTrigger(), collider.Body()});
    ColliderProxy& proxy = *collider.proxy;
    proxy.leaf = TreeOf(proxy.layer).insert(ToBullet(proxy.shape.WorldBounds()), &proxy);
    // A layer that meets nothing needs only its leaf: queries find the collider, but Bullet never
    // hears of it.
    if (!meets[proxy.layer].bits)
        return;
    if (proxy.trigger) {
        triggers.push_back(&proxy);
        return;
    }

    proxy.solid = MakeBulletShape(proxy.shape);
    // Only a simulated body has a proxy, so the colliders of a kinematic one become obstacles,
    // like those without a body.
    if (proxy.body && proxy.body->proxy) {
        std::tie(proxy.positionInBody, proxy.rotationInBody) = PoseWithin(proxy.body->Object(), proxy.shape);
        // The body leaves the world before its parts change, and Sync puts it back.
        Withdraw(*proxy.body->proxy);
        proxy.body->proxy->parts.push_back(&proxy);
        return;
    }
    proxy.obstacle = std::make_unique<btCollisionObject>();
    proxy.obstacle->setCollisionShape(proxy.solid.get());
    proxy.obstacle->setWorldTransform(ToBullet(proxy.shape.center, proxy.shape.rotation));
    proxy.obstacle->setFriction(Friction);
    proxy.obstacle->setUserIndex(proxy.layer);
    proxy.obstacle->setUserPointer(&proxy);
    // An obstacle that sleeps is passed over when Bullet refreshes bounds at each step.
    proxy.obstacle->setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(proxy.obstacle.get());
    WakeAround(proxy.shape);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Held here until the end, so that the trees, the trigger list and Bullet let go of the proxy
    // and its shape before they are freed.
    const std::unique_ptr<ColliderProxy> proxy = std::move(collider.proxy);
    if (!proxy)
        return;
    TreeOf(proxy->layer).remove(proxy->leaf);
    std::erase(triggers, proxy.get());
    if (!proxy->solid)
        return;
    if (proxy->obstacle) {
        world.removeCollisionObject(proxy->obstacle.get());
    } else {
        Withdraw(*proxy->body->proxy);
        std::erase(proxy->body->proxy->parts, proxy.get());
    }
    // Whatever leaned on the collider must wake, or it would go on sleeping in mid-air.
    WakeAround(proxy->shape);
}

void PhysicsWorld::WakeAround(const Shape& shape) {
    const Bounds bounds = shape.WorldBounds();
    Collector collector(LayerMask::All());
    // Adding 0.1 to the size reaches 5 cm further on each side, which takes in bodies that rest
    // against the shape without overlapping it.
    colliding.collideTV(colliding.m_root, ToBullet(Bounds::Around(bounds.Center(), bounds.Size() + Vec3::One * 0.1f)),
                        collector);
    for (const ColliderProxy* near : collector.found) {
        if (near->body && near->body->proxy)
            near->body->proxy->body.activate();
    }
}

void PhysicsWorld::Refresh(RigidBody& body) {
    // A body that is going may already have lost colliders to another parent, and those still point at it.
    if (body.proxy) {
        // Goes through a copy, because Remove erases from the list of parts.
        for (ColliderProxy* part : std::vector(body.proxy->parts)) {
            Collider& collider = *part->collider;
            Remove(collider);
            collider.Changed();
        }
        Withdraw(*body.proxy);
    }
    // Also reaches colliders that were not parts, such as the obstacles of a body that was
    // kinematic. All are queued, and the next Sync gives them their place.
    for (const Ref<Collider>& collider : body.Object().GetAllInChildren<Collider>()) {
        Remove(*collider);
        collider->Changed();
    }

    const bool simulated = body.IsActive() && !body.IsKinematic();
    if (simulated && !body.proxy) {
        body.proxy = std::make_unique<BodyProxy>();
        bodies.push_back(&body);
        bodiesChanged = true;
    } else if (!simulated) {
        // Comes after the parts are removed, since Remove reaches the body's proxy through them.
        body.proxy.reset();
        std::erase(bodies, &body);
    }
}

// May be called again on a body already withdrawn. The children must go because the compound holds
// bare pointers to shapes that the colliders own.
void PhysicsWorld::Withdraw(BodyProxy& body) {
    if (std::exchange(body.inWorld, false))
        world.removeRigidBody(&body.body);
    while (body.shape.getNumChildShapes() > 0)
        body.shape.removeChildShapeByIndex(0);
    body.stale = true;
    bodiesChanged = true;
}

void PhysicsWorld::Rebuild(RigidBody& owner) {
    BodyProxy& proxy = *owner.proxy;
    proxy.centerOfMass = {};
    // The centre of mass is the plain average of the parts' centres, whatever their sizes: parts
    // at x 0 and 1 give 0.5. Bullet puts a body's origin there, so the children are set at -0.5
    // and 0.5. Without parts the loop does not run, and nothing is divided by zero.
    for (const ColliderProxy* part : proxy.parts)
        proxy.centerOfMass += part->positionInBody / static_cast<float>(proxy.parts.size());
    for (const ColliderProxy* part : proxy.parts)
        proxy.shape.addChildShape(ToBullet(part->positionInBody - proxy.centerOfMass, part->rotationInBody),
                                  part->solid.get());
    // Adding a child only widens the compound's bounds, so those of children removed earlier would
    // linger and spoil the inertia.
    proxy.shape.recalculateLocalAabb();

    // Stands in for a body without colliders, which has no shape to work it out from.
    btVector3 inertia(1, 1, 1);
    if (!proxy.parts.empty())
        proxy.shape.calculateLocalInertia(owner.mass, inertia);
    btRigidBody& body = proxy.body;
    // A body of one collider set straight in it collides as that shape alone, which Bullet tests against others far
    // more cheaply than as a compound of one; its mass is spread as the compound's would be.
    const bool alone = proxy.parts.size() == 1 && Angle(proxy.parts.front()->rotationInBody, Quat()) < 1e-3f;
    // The offset of a single part is zero, as the centre of mass is its own centre, so only its
    // rotation could make it differ from the compound.
    body.setCollisionShape(alone ? proxy.parts.front()->solid.get() : static_cast<btCollisionShape*>(&proxy.shape));
    body.setMassProps(owner.mass, inertia);
    body.setDamping(owner.drag, owner.angularDrag);
    body.setFriction(Friction);
    body.setSleepingThresholds(0.15f, 0.3f);
    body.setUserIndex(owner.Object().Layer());
    body.setUserPointer(&proxy);
    world.addRigidBody(&body);
    // Comes after addRigidBody, which gives the body the world's gravity and would overwrite this.
    body.setGravity({0, owner.gravity ? -Physics::Gravity : 0, 0});
    proxy.inWorld = true;
    Place(owner);
    // Cleared last: while it is set, Place does not skip a body whose object has stayed put,
    // though its centre of mass may have shifted.
    proxy.stale = false;
}

void PhysicsWorld::Place(RigidBody& owner) {
    BodyProxy& proxy = *owner.proxy;
    const Vec3 position = owner.Object().Position();
    const Quat rotation = owner.Object().Rotation();
    // An object still at the pose last noted here is left alone, so that a sleeping body is not
    // woken for nothing.
    if (!proxy.stale && position == proxy.shownPosition && rotation == proxy.shownRotation)
        return;
    proxy.shownPosition = position;
    proxy.shownRotation = rotation;
    // Bullet wants the centre of mass, not the object's origin: an unrotated object at height 1
    // with its centre of mass at 0.5 is placed at 1.5.
    proxy.previous = ToBullet(position + rotation * proxy.centerOfMass, rotation);
    proxy.body.setCenterOfMassTransform(proxy.previous);
    proxy.body.activate();
    world.updateSingleAabb(&proxy.body);
}

} // namespace engine
