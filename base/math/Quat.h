#pragma once

#include "base/math/Vec3.h"

namespace base {

/// A rotation. Positive yaw (about y) turns right and positive pitch (about x) looks down.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// From pitch, yaw and roll in degrees; roll is applied first, then pitch, then yaw.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Turns the forward axis into the direction. No rotation for a zero direction.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up);

    /// Pitch, yaw and roll, each in [0, 360).
    Vec3 ToEuler() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    /// The other rotation, then this one.
    constexpr Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    bool operator==(const Quat&) const = default;
};

/// The shortest way round; t is not clamped.
Quat Slerp(const Quat& a, const Quat& b, float t);
/// From 0 to 180 degrees.
float Angle(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float degrees);

} // namespace base
