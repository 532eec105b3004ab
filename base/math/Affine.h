#pragma once

#include "base/math/Quat.h"

namespace base {

/// A 3x4 matrix: where the three axes and the origin of a space land.
struct Affine {
    Vec3 x = Vec3::Right;
    Vec3 y = Vec3::Up;
    Vec3 z = Vec3::Forward;
    Vec3 origin;

    /// Scales, then rotates, then moves.
    static constexpr Affine From(Vec3 position, const Quat& rotation, Vec3 scale = Vec3::One) {
        return {rotation * Vec3::Right * scale.x, rotation * Vec3::Up * scale.y, rotation * Vec3::Forward * scale.z,
                position};
    }

    constexpr Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return Vector(p) + origin; }

    /// The other transform, then this one.
    constexpr Affine operator*(const Affine& m) const {
        return {Vector(m.x), Vector(m.y), Vector(m.z), Point(m.origin)};
    }

    /// A flattened space has no inverse; everything then maps to the origin.
    constexpr Affine Inverse() const {
        const float determinant = Dot(x, Cross(y, z));
        const float scale = determinant > 1e-30f || determinant < -1e-30f ? 1 / determinant : 0;
        const Vec3 a = Cross(y, z) * scale, b = Cross(z, x) * scale, c = Cross(x, y) * scale;
        Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

} // namespace base
