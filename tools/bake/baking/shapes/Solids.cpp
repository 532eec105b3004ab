/*
 * Builds solids as lists of patches, each with its own corners, normals and triangles. Flat sides
 * come from Face, and round shapes are laid out as rows of corners; both are joined by JoinGrid.
 * Corners are repeated wherever two surfaces need different normals or picture coordinates. The
 * makers rely on the direction of their input: a lathe's profile runs upwards and a prism's
 * outline anticlockwise, which MakePrism sees to itself.
 */
#include "tools/bake/baking/shapes/Solids.h"

#include "base/math/Bounds.h"

#include <numeric>

namespace bake {
namespace {

using base::Vec2;
using base::Vec3;

/// Joins corners laid out row by row, and leaves out triangles with no area, as at a sphere's poles.
void JoinGrid(Patch& patch, unsigned columns) {
    const auto add = [&patch](unsigned a, unsigned b, unsigned c) {
        const Vec3 origin = patch.corners[a].position;
        if (Cross(patch.corners[b].position - origin, patch.corners[c].position - origin).Length() > 1e-10f)
            patch.triangles.push_back({a, b, c});
    };
    // Here `i` is a cell's first corner, and the last corner of each row is skipped because no
    // cell starts there. With 3 columns and 6 corners, cell 0 gives (0, 1, 3) and (1, 4, 3). The
    // patch must hold nothing but the grid, since rows are counted from corner 0.
    for (unsigned i = 0; i + columns + 1 < patch.corners.size(); ++i) {
        if (i % columns + 1 < columns) {
            add(i, i + 1, i + columns);
            add(i + 1, i + columns + 1, i + columns);
        }
    }
}

/// `right` and `up` span it as seen from outside.
Patch Face(Patch::Side side, Vec3 centre, Vec3 right, Vec3 up, float cell) {
    // The 0.01 keeps rounding from adding a cell: an edge of 1 with cells of 0.25 stays at 4 even
    // if the division lands just above 4. A huge `cell` gives 1.
    const auto cuts = [cell](Vec3 edge) { return unsigned(std::max(1.0f, std::ceil(edge.Length() / cell - 0.01f))); };
    const unsigned columns = cuts(right), rows = cuts(up);
    const Vec3 normal = Cross(up.Normalized(), right.Normalized());
    Patch patch{side};
    for (unsigned row = 0; row <= rows; ++row) {
        for (unsigned column = 0; column <= columns; ++column) {
            const Vec2 uv{float(column) / float(columns), float(row) / float(rows)};
            patch.corners.push_back({centre + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
        }
    }
    JoinGrid(patch, columns + 1);
    return patch;
}

/// The strips and corners between a box's faces. They share the faces' normals, so the edges look rounded.
Patch Bevels(Vec3 inner, float bevel) {
    // Every box corner becomes three patch corners, one on each face it touches, at index corner *
    // 3 + axis. Bits 0, 1 and 2 of `corner` choose the positive side in x, y and z.
    Patch patch;
    const Vec3 axes[] = {Vec3::Right, Vec3::Up, Vec3::Forward};
    for (unsigned corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        for (const Vec3 axis : axes)
            patch.corners.push_back({sign * (inner / 2 + axis * bevel), sign * axis});
        patch.triangles.push_back({corner * 3, corner * 3 + 1, corner * 3 + 2});
        for (unsigned along = 0; along < 3; ++along) {
            // An edge is built only from its lower end, so that each of the 12 gets one strip. For
            // corner 0 along x, `other` is 1 and the strip is (1, 2, 4) and (2, 5, 4).
            if (corner >> along & 1)
                continue;
            const unsigned other = corner | 1 << along, a = (along + 1) % 3, b = (along + 2) % 3;
            patch.triangles.push_back({corner * 3 + a, corner * 3 + b, other * 3 + a});
            patch.triangles.push_back({corner * 3 + b, other * 3 + b, other * 3 + a});
        }
    }
    return patch;
}

// Twice the signed area of the triangle, positive if a, b, c run anticlockwise: (0, 0), (1, 0),
// (0, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Ear clipping of an anticlockwise outline.
std::vector<std::array<unsigned, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::array<unsigned, 3>> triangles;
    std::vector<unsigned> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Stops when two points are left, or when a full pass finds no ear, as can happen if the
    // outline crosses itself; the triangles found so far are then returned.
    for (size_t i = 0; left.size() >= 3 && i < left.size();) {
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](unsigned other) {
            const Vec2 p = outline[other];
            return !std::ranges::count(ear, other) && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        if (Turn(a, b, c) > 0 && std::ranges::none_of(left, inside)) {
            triangles.push_back(ear);
            left.erase(left.begin() + long(i));
            // Cutting an ear changes its neighbours' angles, so points passed over before may now
            // be ears.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

// Points to the right of the direction of travel: going up from (1, 0) to (1, 2) gives (1, 0),
// away from the axis. A profile listed from the top would be shaded inside out.
Vec2 Outward(Vec2 from, Vec2 to) {
    return Vec2{to.y - from.y, from.x - to.x}.Normalized();
}

/// A gentle bend is shaded as a curve and a sharp one as an edge.
Vec2 Blend(Vec2 normal, Vec2 neighbour) {
    // The limit is a bend of about 63 degrees. Both segments at a joint get the same sum, so their
    // normals match and no seam shows.
    return Dot(normal, neighbour) > 0.45f ? (normal + neighbour).Normalized() : normal;
}

} // namespace

Solid MakeQuad(Vec2 size, float cell) {
    return {Face(Patch::Side::Front, {}, {-size.x, 0, 0}, {0, size.y, 0}, cell)};
}

Solid MakeBox(Vec3 size, float bevel, Vec2 taper, float cell) {
    using enum Patch::Side;
    // Keeps the flat faces from vanishing: a box 0.1 thick gets a bevel of at most 0.048, which
    // leaves an inner thickness of 0.004.
    bevel = std::min(bevel, 0.48f * std::min({size.x, size.y, size.z}));
    const Vec3 inner = size - Vec3::One * (2 * bevel), half = size / 2;
    const Vec3 x{inner.x, 0, 0}, y{0, inner.y, 0}, z{0, 0, inner.z};
    // Faces have the inner size but lie at the full half size, and the gaps between them are what
    // Bevels fills.
    Solid solid{Face(Front, {0, 0, half.z}, -x, y, cell), Face(Back, {0, 0, -half.z}, x, y, cell),
                Face(Other, {half.x, 0, 0}, z, y, cell),  Face(Other, {-half.x, 0, 0}, -z, y, cell),
                Face(Top, {0, half.y, 0}, -x, -z, cell),  Face(Other, {0, -half.y, 0}, x, -z, 1e9f)};
    if (bevel > 0)
        solid.push_back(Bevels(inner, bevel));
    for (Patch& patch : solid) {
        for (auto& [position, normal, uv] : patch.corners) {
            position.y += half.y;
            // Tilts the side normals to match the taper. A box of size (2, 1, 2) with taper 0.5
            // narrows from x = 1 to 0.5 over a height of 1, so (1, 0, 0) becomes (1, 0.5, 0)
            // before it is normalized. The top and bottom have no x or z to tilt.
            normal.y +=
                (std::abs(normal.x) * half.x * (1 - taper.x) + std::abs(normal.z) * half.z * (1 - taper.y)) / size.y;
            normal = normal.Normalized();
            // Relies on y having been raised above, so that y / size.y runs from 0 at the bottom
            // to 1 at the top.
            position.x *= base::Lerp(1.0f, taper.x, position.y / size.y);
            position.z *= base::Lerp(1.0f, taper.y, position.y / size.y);
        }
    }
    return solid;
}

Solid MakeLathe(const std::vector<Vec2>& profile, int sides) {
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, &Vec2::y);
    // Each half is a patch of its own with u from 0 to 1, so an odd count is rounded up: 5 sides
    // become 6.
    const int halfSides = (sides + 1) / 2;
    Solid solid;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 normal = Outward(profile[i], profile[i + 1]);
        const Vec2 normals[] = {i > 0 ? Blend(normal, Outward(profile[i - 1], profile[i])) : normal,
                                i + 2 < profile.size() ? Blend(normal, Outward(profile[i + 1], profile[i + 2]))
                                                       : normal};
        for (const float facing : {1.0f, -1.0f}) {
            Patch& patch = solid.emplace_back(Patch{normal.x > 0.5f ? Patch::Side::Around : Patch::Side::Other});
            for (const size_t end : {0, 1}) {
                const Vec2 point = profile[i + end];
                // On the axis, a nearly flat segment gets one vertical normal for all sides, which
                // makes a ball's pole smooth. A steep cone keeps its side normals up to the tip.
                const Vec2 lean =
                    point.x > 0 || std::abs(normal.y) < 0.8f ? normals[end] : Vec2{0, normal.y}.Normalized();
                for (int side = 0; side <= halfSides; ++side) {
                    const float u = float(side) / float(halfSides);
                    const Vec3 out = Vec3{std::cos(u * base::Pi), 0, std::sin(u * base::Pi)} * facing;
                    patch.corners.push_back({(out * point.x).WithY(point.y),
                                             (out * lean.x).WithY(lean.y),
                                             {u, base::InverseLerp(highest.y, lowest.y, point.y)}});
                }
            }
            JoinGrid(patch, halfSides + 1);
        }
    }
    return solid;
}

Solid MakePrism(std::vector<Vec2> outline, float depth) {
    float area = 0;
    base::Bounds bounds;
    for (size_t i = 0; i < outline.size(); ++i) {
        area += Turn({}, outline[i], outline[(i + 1) % outline.size()]);
        bounds.Include(Vec3{outline[i].x, outline[i].y, 0});
    }
    // The sum is twice the signed area, so a negative one means clockwise. Triangulate would find
    // no ears in such an outline and the walls would face inwards.
    if (area < 0)
        std::ranges::reverse(outline);

    Solid solid;
    for (const float facing : {1.0f, -1.0f}) {
        Patch& cap =
            solid.emplace_back(Patch{facing > 0 ? Patch::Side::Front : Patch::Side::Back, {}, Triangulate(outline)});
        for (const Vec2 point : outline) {
            const float u = base::InverseLerp(bounds.min.x, bounds.max.x, point.x);
            // The front is seen with +x on the left, so u is flipped there to keep the picture
            // from being mirrored.
            cap.corners.push_back({{point.x, point.y, facing * depth / 2},
                                   {0, 0, facing},
                                   {facing > 0 ? 1 - u : u, base::InverseLerp(bounds.max.y, bounds.min.y, point.y)}});
        }
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()], middle = (from + to) / 2;
        solid.push_back(
            Face(Patch::Side::Other, {middle.x, middle.y, 0}, {0, 0, depth}, {to.x - from.x, to.y - from.y, 0}, 1e9f));
    }
    return solid;
}

Solid MakeTube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    Patch patch;
    Vec3 across{0.37f, 0.48f, 0.79f};
    for (size_t i = 0; i < path.size(); ++i) {
        const bool first = i == 0, last = i + 1 == path.size();
        // Averages the directions into and out of the point. At either end one difference is zero,
        // which leaves the only segment's direction as long as Normalized keeps zero at zero.
        const Vec3 along =
            ((path[i] - path[i - !first]).Normalized() + (path[i + !last] - path[i]).Normalized()).Normalized();
        // Carries the last ring's direction over, made square to the new one, so that side 0 stays
        // in line and the pipe doesn't twist.
        across = (across - along * Dot(across, along)).Normalized();
        const auto addRing = [&](float radius, Vec3 lean) {
            for (int side = 0; side <= sides; ++side) {
                const Vec3 out = base::Quat::AngleAxis(360 * float(side) / float(sides), along) * across;
                patch.corners.push_back({path[i] + out * radius, radius > 0 ? (out + lean).Normalized() : lean});
            }
        };
        // A ring of radius 0 at each end closes the pipe. Two points with 6 sides make 4 rings of
        // 7 corners, the seventh repeating the first.
        if (first)
            addRing(0, -along);
        addRing(radii[i], {});
        if (last)
            addRing(0, along);
    }
    JoinGrid(patch, sides + 1);
    return {patch};
}

} // namespace bake
