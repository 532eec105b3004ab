/*
 * Turns a script line into geometry. ReadSolid picks the shape by the line's keyword, settles
 * bevel, sides and cell size, and passes the measures to a Make function, either directly or
 * through a reader where they need work first. Measures are read by position from FirstMeasure on,
 * options such as `taper` by name. A ball is a unit lathe that is stretched afterwards.
 */
#include "tools/bake/baking/shapes/SolidReader.h"

#include <fmt/format.h>

namespace bake {
namespace {

using base::Vec2;

/// The position and the colour come first.
constexpr size_t FirstMeasure = 2;

// Asks for at least `atLeast` points even if the line has fewer, so a missing one is left to Pair
// to deal with.
std::vector<Vec2> ReadPoints(const Command& command, size_t atLeast) {
    std::vector<Vec2> points;
    for (size_t i = FirstMeasure; i < std::max(command.ArgumentCount(), FirstMeasure + atLeast); ++i)
        points.push_back(command.Pair(i));
    return points;
}

Solid ReadCylinder(const Command& command, float bevel, int sides) {
    const auto [radius, height] = command.Pair(FirstMeasure);
    const float top = radius * command.Number("taper", 1);
    if (bevel > 0)
        return MakeLathe({{0, 0}, {radius, 0}, {radius, 0}, {top, height - bevel}, {top - bevel, height}, {0, height}},
                         sides);
    return MakeLathe({{0, 0}, {radius, 0}, {top, height}, {0, height}}, sides);
}

Solid ReadBall(const Command& command, int sides) {
    std::vector<Vec2> profile;
    const int rings = std::max(3, (sides + 2) / 2);
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = base::Pi * float(ring) / float(rings);
        // The sine of pi is not exactly 0 in floats, so both poles are set to 0, which MakeLathe
        // tests for.
        profile.push_back({ring % rings == 0 ? 0 : std::sin(angle), -std::cos(angle)});
    }
    const base::Vec3 radii = command.Triple(FirstMeasure);
    Solid solid = MakeLathe(profile, sides);
    for (Patch& patch : solid) {
        for (Patch::Corner& corner : patch.corners) {
            // Needs the unstretched position, so it comes first: normals scale by the inverse of
            // the radii. With radii (2, 1, 1) the point (0.6, 0.8, 0) moves to (1.2, 0.8, 0), but
            // its normal is (0.3, 0.8, 0) normalized.
            corner.normal = (corner.position * base::Vec3{1 / radii.x, 1 / radii.y, 1 / radii.z}).Normalized();
            corner.position = corner.position * radii;
        }
    }
    return solid;
}

/// The radius, then the points; a point's fourth number scales the radius there.
Solid ReadTube(const Command& command, int sides) {
    std::vector<base::Vec3> path;
    std::vector<float> radii;
    // Skips the radius and asks for at least two points, arguments 3 and 4.
    for (size_t i = FirstMeasure + 1; i < std::max(command.ArgumentCount(), FirstMeasure + 3); ++i) {
        const std::vector<float> point = command.Numbers(i, 0);
        if (point.size() < 3)
            command.Fail("a tube's points need three numbers");
        path.push_back({point[0], point[1], point[2]});
        radii.push_back(command.Number(FirstMeasure) * (point.size() > 3 ? point[3] : 1));
    }
    return MakeTube(path, radii, sides);
}

} // namespace

Solid ReadSolid(const Command& command, float cell, bool coarse) {
    const std::string_view kind = command.Keyword();
    const float bevel = coarse ? 0 : command.Number("bevel", 0);
    const int fullSides = int(command.Number("sides", kind == "tube" ? 6 : 10));
    // This only lowers the count: 10 sides become 6 and a tube's 6 become 3, but a ball's 5 stay
    // 5.
    const int sides = coarse ? std::min(fullSides, kind == "tube" ? 3 : 6) : fullSides;
    if (coarse)
        cell = 1e9f;
    if (kind == "box")
        return MakeBox(command.Triple(FirstMeasure), bevel, command.Pair("taper", {1, 1}), cell);
    if (kind == "quad")
        return MakeQuad(command.Pair(FirstMeasure), cell);
    if (kind == "cylinder")
        return ReadCylinder(command, bevel, sides);
    if (kind == "ball")
        return ReadBall(command, sides);
    if (kind == "lathe")
        return MakeLathe(ReadPoints(command, 2), sides);
    if (kind == "prism")
        return MakePrism(ReadPoints(command, 3), command.Number("depth", 0.02f));
    if (kind == "tube")
        return ReadTube(command, sides);
    command.Fail(fmt::format("'{}' is neither a part nor a solid", kind));
}

} // namespace bake
