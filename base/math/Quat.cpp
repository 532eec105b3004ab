/*
 * Converts between rotations and angles in degrees, and turns one rotation towards another. Euler
 * and ToEuler share one order: roll about Forward first, then pitch, then yaw. Slerp and
 * RotateTowards go the shorter way, as measured by Angle.
 */
#include "base/math/Quat.h"

namespace base {

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Vec3::Up) * AngleAxis(degrees.x, Vec3::Right) * AngleAxis(degrees.z, Vec3::Forward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float half = Radians(degrees) / 2;
    const Vec3 v = axis.Normalized() * std::sin(half);
    return Quat{v.x, v.y, v.z, std::cos(half)}.Normalized();
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const float yaw = std::atan2(forward.x, forward.z);
    // Positive pitch looks down: a forward of (0, -1, 0) gives 90.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    const Quat level = Euler(Degrees(pitch), Degrees(yaw), 0);
    const Vec3 localUp = level.Inverse() * up;
    // With up along forward no roll can be told, so the level rotation stays.
    if (std::hypot(localUp.x, localUp.y) < 1e-5f)
        return level;
    return level * AngleAxis(Degrees(std::atan2(-localUp.x, localUp.y)), Vec3::Forward);
}

Vec3 Quat::ToEuler() const {
    const Vec3 right = *this * Vec3::Right;
    const Vec3 up = *this * Vec3::Up;
    const Vec3 forward = *this * Vec3::Forward;
    const float level = std::hypot(forward.x, forward.z);

    // Looking straight up or down, yaw and roll are the same turn; it is given to the yaw.
    const bool vertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    // Both heights carry the same factor, the cosine of the pitch, which cancels out here.
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {Repeat(Degrees(pitch), 360), Repeat(Degrees(yaw), 360), Repeat(Degrees(roll), 360)};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    // A length near zero gives the default Quat instead of a division by almost nothing.
    return length > 1e-9f ? Quat{x / length, y / length, z / length, w / length} : Quat();
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    const Quat turn = a.Inverse() * b;
    // A quaternion and its negative are the same rotation. Flipping the axis when w is negative
    // matches the absolute value in Angle, which keeps the angle within 0 to 180.
    const Vec3 axis = Vec3{turn.x, turn.y, turn.z} * (turn.w < 0 ? -1.0f : 1.0f);
    return a * Quat::AngleAxis(Angle(a, b) * t, axis);
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = a.Inverse() * b;
    return Degrees(2 * std::atan2(Vec3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float degrees) {
    const float angle = Angle(from, to);
    // For 90 degrees apart and a step of 30, t is 1/3. Equal rotations return early for a step of
    // zero or more, before the division.
    return angle <= degrees ? to : Slerp(from, to, degrees / angle);
}

} // namespace base
