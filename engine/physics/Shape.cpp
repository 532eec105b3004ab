/*
 * Casts rays at shapes and measures how deep two of them overlap. Raycast turns the ray into the
 * shape's own frame, where a box lies along the axes and a capsule's shaft along y, so the helpers
 * need no rotation. Turning keeps lengths, so the distance holds in the world as it is and only
 * the normal is turned back. Penetration leaves the work to Bullet's closest point search.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/BulletTypes.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace engine {
namespace {

std::optional<Shape::Hit> HitBox(const Ray& ray, float range, Vec3 halfSize) {
    // The ray is inside the box from the last near side it crosses to the first far side. From x =
    // -5 along +x at a half size of 1, it enters at 4 and leaves at 6. From inside, each near side
    // lies behind, so the entry stays 0 and counts as no hit.
    Shape::Hit entry{0, {}};
    for (const Vec3 axis : {Vec3::Right, Vec3::Up, Vec3::Forward}) {
        const float start = Dot(ray.origin, axis), speed = Dot(ray.direction, axis), half = Dot(halfSize, axis);
        // A ray along a pair of sides never crosses them: it misses if it starts outside them, and
        // otherwise they set no limit. This also avoids dividing by zero.
        if (std::abs(speed) < 1e-8f) {
            if (std::abs(start) > half)
                return {};
            continue;
        }
        const float side = speed > 0 ? -1.0f : 1.0f;
        if (const float near = (side * half - start) / speed; near > entry.distance)
            entry = {near, axis * side};
        // Shrinking the range to the far side lets the last test catch both a box out of reach and
        // a ray that passes beside it.
        range = std::min(range, (-side * half - start) / speed);
    }
    return entry.distance > 0 && entry.distance <= range ? std::optional(entry) : std::nullopt;
}

// Steps by the distance to the surface, which can never overshoot.
std::optional<Shape::Hit> HitCapsule(const Ray& ray, float range, float radius, float halfShaft) {
    float travelled = 0;
    for (int step = 0; step < 64 && travelled <= range; ++step) {
        const Vec3 point = ray.At(travelled);
        // Measured from the nearest point of the shaft, which for a sphere is its centre. The
        // clamp needs a halfShaft that is not negative.
        const Vec3 fromShaft = point - Vec3::Up * std::clamp(point.y, -halfShaft, halfShaft);
        const float gap = fromShaft.Length() - radius;
        // Being this close before the first step means that the ray started inside or on the
        // surface.
        if (gap < 1e-4f)
            return step > 0 ? std::optional(Shape::Hit{travelled, fromShaft.Normalized()}) : std::nullopt;
        // The gap is a length, so the ray's direction must have length 1. Head on from 3 m at a
        // radius of 0.5, the first step is 2.5 and the next gap is 0.
        travelled += gap;
    }
    // A ray that grazes the surface takes ever smaller steps and may use up all 64, which counts
    // as a miss.
    return {};
}

} // namespace

std::optional<Shape::Hit> Shape::Raycast(const Ray& ray, float range) const {
    const Quat toLocal = rotation.Inverse();
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    std::optional<Hit> hit = round ? HitCapsule(local, range, Radius(), HalfShaft()) : HitBox(local, range, halfSize);
    if (hit)
        hit->normal = rotation * hit->normal;
    return hit;
}

std::optional<Vec3> Penetration(const Shape& first, const Shape& second) {
    const auto a = MakeBulletShape(first), b = MakeBulletShape(second);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(first.center, first.rotation);
    input.m_transformB = ToBullet(second.center, second.rotation);
    btPointCollector closest;
    btGjkPairDetector(a.get(), b.get(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult || closest.m_distance >= 0)
        return {};
    // The normal points from the second shape towards the first and the distance is negative in an
    // overlap, so -0.2 gives a move of 0.2 along the normal.
    return FromBullet(closest.m_normalOnBInWorld) * -closest.m_distance;
}

} // namespace engine
