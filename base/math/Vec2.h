/*
 * Does two-component float arithmetic by value, with a rectangle test on top; Normalized is the
 * one place that guards the division by a length near zero.
 */
#pragma once

#include "base/math/Scalar.h"

namespace base {

struct Vec2 {
    float x = 0;
    float y = 0;

    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero stays zero.
    Vec2 Normalized() const { return Length() > 1e-6f ? *this / Length() : Vec2(); }
    // Only a longer vector is scaled, so a shorter one comes back unchanged: (3, 4) stays as it is
    // under a limit of 10 and becomes about (0.6, 0.8) under 1.
    Vec2 Limited(float length) const { return Length() > length ? Normalized() * length : *this; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// A rectangle by its lowest corner and its size.
struct Rect {
    Vec2 position;
    Vec2 size;

    Vec2 Center() const { return position + size / 2; }
    // The low edges belong to the rectangle and the high ones do not: from (0, 0) with size (10,
    // 10), (0, 5) is inside and (10, 5) is not. A size of zero contains nothing.
    bool Contains(Vec2 point) const {
        const Vec2 offset = point - position;
        return offset.x >= 0 && offset.y >= 0 && offset.x < size.x && offset.y < size.y;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace base
