/*
 * Works out the axes, eye transform and bounding planes of one viewpoint and picture size in the
 * constructor, so that culling and projection only read them. Changing the public width or height
 * later updates none of these.
 */
#include "engine/render/gl/View.h"

namespace engine::gl {

View::View(const Viewpoint& viewpoint, int width, int height)
    : Viewpoint(viewpoint), width(width), height(height),
      halfExtent(Vec2{float(width) / float(height), 1} * std::tan(base::Radians(fieldOfView / 2))),
      right(rotation * Vec3::Right), up(rotation * Vec3::Up), forward(rotation * Vec3::Forward),
      toEye(Affine::From(position, rotation, {halfExtent.x, halfExtent.y, 1}).Inverse()) {
    const auto through = [](Vec3 point, Vec3 inward) { return Plane{inward, Abs(inward), Dot(inward, point)}; };
    // One metre ahead on the left edge, forward * halfExtent.x gives +halfExtent.x and right gives
    // -halfExtent.x, so the sum is 0 there and positive inside.
    planes = {through(position, forward * halfExtent.x + right), through(position, forward * halfExtent.x - right),
              through(position, forward * halfExtent.y + up), through(position, forward * halfExtent.y - up),
              through(position + forward * farClip, -forward)};
}

bool View::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty())
        return false;
    const Vec3 center = bounds.Center();
    const Vec3 reach = bounds.max - center;
    for (const Plane& plane : planes) {
        // The second product is the box's farthest reach inward, so only a box whose innermost
        // corner is outside fails.
        if (Dot(plane.inward, center) + Dot(plane.absolute, reach) < plane.offset)
            return false;
    }
    return true;
}

std::array<float, 16> View::WorldToClip() const {
    const float scale = (farClip + nearClip) / (farClip - nearClip);
    // Together with scale this takes z / w to -1 at nearClip and 1 at farClip.
    const float shift = -2 * farClip * nearClip / (farClip - nearClip);
    const auto& [x, y, z, o] = toEye;
    return {x.x, x.y, x.z * scale, x.z, y.x, y.y, y.z * scale,         y.z,
            z.x, z.y, z.z * scale, z.z, o.x, o.y, o.z * scale + shift, o.z};
}

} // namespace engine::gl
