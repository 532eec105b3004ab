#pragma once

#include "engine/scene/Vocabulary.h"

#include <optional>

namespace engine {

/// A collider as it stands in the world: a box, or an upright capsule. A sphere is a capsule without a shaft.
struct Shape {
    struct Hit {
        float distance;
        Vec3 normal;
    };

    /// Where the ray enters. A ray that starts inside does not.
    std::optional<Hit> Raycast(const Ray& ray, float range) const;
    /// Maps the cube from -1 to 1 onto the shape's own bounding box.
    Affine Frame() const { return Affine::From(center, rotation, halfSize); }
    Bounds WorldBounds() const { return Bounds{-Vec3::One, Vec3::One}.Transformed(Frame()); }

    float Radius() const { return halfSize.x; }
    float HalfShaft() const { return halfSize.y - halfSize.x; }

    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    bool round = false;
};

/// The least move that takes the first shape out of the second; none when they do not overlap.
std::optional<Vec3> Penetration(const Shape& first, const Shape& second);

} // namespace engine
