#pragma once

#include "base/math/Vec3.h"

#include <array>
#include <vector>

namespace bake {

/// A piece of a solid that takes one picture. Its coordinates run from the picture's top left, 0 to 1.
struct Patch {
    enum class Side { Other, Front, Back, Top, Around };
    struct Corner {
        base::Vec3 position;
        base::Vec3 normal;
        base::Vec2 uv;
    };

    Side side = Side::Other;
    std::vector<Corner> corners;
    std::vector<std::array<unsigned, 3>> triangles; ///< In either winding; the normals say which side is outside.
};

using Solid = std::vector<Patch>;

/// Centred and facing +z, cut into cells no larger than `cell` so that shading can vary across it.
Solid MakeQuad(base::Vec2 size, float cell);
/// Standing on the origin. `taper` is the top's size over the bottom's, along x and z.
Solid MakeBox(base::Vec3 size, float bevel, base::Vec2 taper, float cell);
/// Turns a profile of (radius, height), listed from the bottom, about y. A picture shows on the front and the back.
Solid MakeLathe(const std::vector<base::Vec2>& profile, int sides);
/// An outline in x and y, given thickness either side of z = 0.
Solid MakePrism(std::vector<base::Vec2> outline, float depth);
/// A closed pipe through the points, with a radius at each.
Solid MakeTube(const std::vector<base::Vec3>& path, const std::vector<float>& radii, int sides);

} // namespace bake
