/*
 * Grows, queries and transforms a box given by two corners. Emptiness is written as min above max,
 * so Include needs no special case for the first point.
 */
#pragma once

#include "base/math/Affine.h"

#include <limits>

namespace base {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min = Vec3::One * std::numeric_limits<float>::max();
    Vec3 max = Vec3::One * std::numeric_limits<float>::lowest();

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }

    void Include(Vec3 point) { *this = {Min(min, point), Max(max, point)}; }
    void Include(const Bounds& other) { *this = {Min(min, other.min), Max(max, other.max)}; }

    Vec3 ClosestPoint(Vec3 point) const { return Min(Max(point, min), max); }
    bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const {
        const Vec3 shared = Min(max, other.max) - Max(min, other.min);
        // Boxes that merely touch overlap. An empty one gives a negative extent and never does.
        return shared.x >= 0 && shared.y >= 0 && shared.z >= 0;
    }

    /// The smallest box that holds this one after the transform.
    Bounds Transformed(const Affine& m) const {
        // Without this an empty box would turn into a single point.
        if (IsEmpty())
            return {};
        const Vec3 size = Size();
        // Each axis adds its absolute reach: a quarter turn about Up makes size (4, 1, 2) into (2,
        // 1, 4).
        return Around(m.Point(Center()), Abs(m.x) * size.x + Abs(m.y) * size.y + Abs(m.z) * size.z);
    }
};

} // namespace base
