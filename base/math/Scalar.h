#pragma once

#include <algorithm>
#include <cmath>

namespace base {

constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From a at 0 to b at 1, and beyond. Works for numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// From a at 0 or less to exactly b at 1 or more.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return t >= 1 ? b : LerpUnclamped(a, b, std::max(t, 0.0f));
}

/// Where the value lies between a and b, from 0 to 1.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

constexpr float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

/// The value wrapped into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped < length ? wrapped : 0;
}

/// The shortest turn from one angle to the other, in degrees.
inline float DeltaAngle(float from, float to) {
    return Repeat(to - from + 180, 360) - 180;
}

} // namespace base
