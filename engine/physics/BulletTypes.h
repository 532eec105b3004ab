/*
 * Turns the engine's vectors, rotations, bounds and shapes into Bullet's types, and vectors and
 * rotations back again.
 */
#pragma once

#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

// Private to this folder. Bullet's arithmetic has no handedness, so values pass through unchanged.
namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, const Quat& q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

inline btDbvtVolume ToBullet(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

inline std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape) {
    if (shape.round)
        return std::make_unique<btCapsuleShape>(shape.Radius(), 2 * shape.HalfShaft());
    auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfSize));
    // Bullet's box keeps its outer size when its margin changes, so a thinner margin sharpens the
    // edges without shrinking the box. The min keeps the still smaller margin that Bullet itself
    // picks for very thin boxes.
    box->setMargin(std::min(box->getMargin(), 0.005f));
    return box;
}

} // namespace engine
