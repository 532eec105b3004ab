/*
 * Does the arithmetic of points and directions in space, component by component and by value. Dot
 * and Cross carry the geometry, and Angle combines both. Normalized catches lengths near zero
 * before dividing.
 */
#pragma once

#include "base/math/Vec2.h"

namespace base {

/// A point or direction. Space is left-handed: x right, y up, z forward.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Only declared here, because a constexpr member needs the complete type; the definitions
    // follow the struct.
    static const Vec3 Zero, One, Right, Up, Forward;

    float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero stays zero.
    Vec3 Normalized() const {
        const float length = Length();
        return length > 1e-9f ? *this / length : Vec3();
    }
    constexpr Vec3 WithY(float height) const { return {x, height, z}; }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    bool operator==(const Vec3&) const = default;
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0};
inline constexpr Vec3 Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Right{1, 0, 0};
inline constexpr Vec3 Vec3::Up{0, 1, 0};
inline constexpr Vec3 Vec3::Forward{0, 0, 1};

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order matters, as swapping the arguments flips the sign. Cross(Right, Up) is (0, 0, 1),
// which is Forward.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

constexpr Vec3 Abs(Vec3 v) {
    return Max(v, -v);
}

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

/// Between two directions, from 0 to 180 degrees.
inline float Angle(Vec3 a, Vec3 b) {
    // Both arguments of atan2 grow with the two lengths, so the directions need not be normalized.
    // It stays precise near 0 and 180 degrees, where an arc cosine does not, and a zero vector
    // gives 0.
    return Degrees(std::atan2(Cross(a, b).Length(), Dot(a, b)));
}

// Giving back the target itself within the last step makes the move end exactly there instead of
// overshooting or stopping a rounding error away.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace base
