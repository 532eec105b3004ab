/*
 * Builds a walkable surface from boxes with Recast and answers nearest-point and path queries on
 * it with Detour. The boxes are rasterised into a heightfield, which is compacted, cleared under
 * obstacles, shrunk by the agent's radius and turned through regions and contours into polygons
 * flagged as public or staff ground. These become a Detour mesh of a single tile. Queries choose
 * between two filters, so one surface serves both kinds of walker. A step that reports failure
 * throws, whereas a build that yields no polygons gives null.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

constexpr float CellSize = 0.1f;
constexpr float CellHeight = 0.05f;
// Bounds both the polygons of a corridor and the corners of a path.
constexpr int MostPolygons = 512;
constexpr unsigned char StaffArea = 2;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded)
        throw base::Error("The walkable surface could not be built.");
}

int Cells(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell - 0.01f));
}

// Bit 0 of the index chooses the side in x, bit 1 in y and bit 2 in z, so corner 5 is +x, -y, +z.
// The face and footprint indices below depend on this order.
std::array<Vec3, 8> Corners(const Affine& box) {
    std::array<Vec3, 8> corners;
    for (int index = 0; index < 8; ++index)
        corners[index] = box.Point({index & 1 ? 1.0f : -1.0f, index & 2 ? 1.0f : -1.0f, index & 4 ? 1.0f : -1.0f});
    return corners;
}

Bounds BoundsOf(const Affine& box) {
    return Bounds{-Vec3::One, Vec3::One}.Transformed(box);
}

// A box whose top is at most a step above the ground can be walked on; with the ground at 0 and a
// step of 0.3, a top at 0.25 counts as ground and one at 0.5 as an obstacle.
bool IsGround(const Affine& box, const NavMesh::Input& input) {
    return BoundsOf(box).max.y <= input.groundHeight + input.stepHeight;
}

void Rasterise(rcContext& context, const NavMesh::Input& input, rcHeightfield& field) {
    constexpr int Faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const Affine& box : input.boxes) {
        const auto corner = Corners(box);
        // An obstacle is rasterised without a walkable area, so nobody walks on top of it, yet its
        // spans still take headroom from the ground below.
        const unsigned char area = IsGround(box, input) ? RC_WALKABLE_AREA : RC_NULL_AREA;
        for (const auto& face : Faces) {
            // The diagonal from the first to the third corner splits the face into two triangles,
            // which needs each face listed in order round its edge.
            for (const int last : {1, 3})
                Check(rcRasterizeTriangle(&context, &corner[face[0]].x, &corner[face[2]].x, &corner[face[last]].x, area,
                                          field));
        }
    }
}

// Only a box's faces are rasterised, which leaves an island of ground inside a large one.
void ClearFootprints(rcContext& context, const NavMesh::Input& input, rcCompactHeightfield& ground) {
    for (const Affine& box : input.boxes) {
        const Bounds bounds = BoundsOf(box);
        // A box that starts more than a step above the ground, such as a high shelf, does not
        // clear what lies under it; the headroom filter has decided that already.
        if (IsGround(box, input) || bounds.min.y > input.groundHeight + input.stepHeight)
            continue;
        const auto corner = Corners(box);
        const Vec3 footprint[] = {corner[0], corner[1], corner[5], corner[4]};
        rcMarkConvexPolyArea(&context, &footprint[0].x, 4, input.volume.min.y, bounds.max.y, RC_NULL_AREA, ground);
    }
}

Owned<rcCompactHeightfield> FindGround(rcContext& context, const NavMesh::Input& input) {
    const Bounds& volume = input.volume;
    const int height = Cells(input.agentHeight, CellHeight), climb = Cells(input.stepHeight, CellHeight);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, Cells(volume.Size().x, CellSize), Cells(volume.Size().z, CellSize),
                              &volume.min.x, &volume.max.x, CellSize, CellHeight));
    Rasterise(context, input, *field);
    // Has to come before compacting, which keeps the spans that still have an area: ground with
    // less room above it than an agent's height loses its area here.
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, height, climb, *field, *ground));
    ClearFootprints(context, input, *ground);
    // Eroding after the footprints are cleared keeps the agent's radius free around obstacles as
    // well as along outer edges. A radius of 0.28 takes off 3 cells.
    Check(rcErodeWalkableArea(&context, Cells(input.agentRadius, CellSize), *ground));
    // Marking passes over spans that have no area, so staff ground laid across an obstacle or an
    // eroded margin does not make it walkable again.
    for (const Affine& box : input.staffOnly) {
        const auto corner = Corners(box);
        const Vec3 footprint[] = {corner[0], corner[1], corner[5], corner[4]};
        rcMarkConvexPolyArea(&context, &footprint[0].x, 4, input.volume.min.y, input.volume.max.y, StaffArea, *ground);
    }
    return ground;
}

Owned<rcPolyMesh> MakePolygons(const NavMesh::Input& input) {
    rcContext context(false);
    const auto ground = FindGround(context, input);
    // Monotone partitioning needs no distance field, so none is built before it. The sizes are in
    // cells of 0.1 by 0.1: isolated regions under 16 cells, or 0.16 square metres, are dropped,
    // and those under 400 are merged into neighbours where possible.
    Check(rcBuildRegionsMonotone(&context, *ground, 0, 16, 400));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *ground, 1.0f, Cells(4, CellSize), *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // Detour's filters test flags, not areas, and a polygon without flags would pass neither
    // filter.
    for (int index = 0; index < polygons->npolys; ++index)
        polygons->flags[index] = polygons->areas[index] == StaffArea ? NavMesh::StaffOnly : NavMesh::Public;
    return polygons;
}

} // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const Input& input) {
    const auto polygons = MakePolygons(input);
    // dtCreateNavMeshData refuses a mesh without polygons, so without this check empty ground
    // would throw instead of giving null.
    if (polygons->npolys == 0)
        return nullptr;

    dtNavMeshCreateParams parameters{.verts = polygons->verts,
                                     .vertCount = polygons->nverts,
                                     .polys = polygons->polys,
                                     .polyFlags = polygons->flags,
                                     .polyAreas = polygons->areas,
                                     .polyCount = polygons->npolys,
                                     .nvp = polygons->nvp,
                                     .walkableHeight = input.agentHeight,
                                     .walkableRadius = input.agentRadius,
                                     .walkableClimb = input.stepHeight,
                                     .cs = CellSize,
                                     .ch = CellHeight,
                                     .buildBvTree = true};
    rcVcopy(parameters.bmin, polygons->bmin);
    rcVcopy(parameters.bmax, polygons->bmax);
    // Rasterising rounds the ground up to the next cell.
    parameters.bmin[1] -= CellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&parameters, &data, &size));
    auto built = std::make_unique<NavMesh>();
    // DT_TILE_FREE_DATA hands the data to the mesh, which frees it.
    Check(dtStatusSucceed(built->mesh.init(data, size, DT_TILE_FREE_DATA)));
    // The query keeps a pointer to the mesh, so the NavMesh must already be at its final address
    // and must not be moved afterwards.
    Check(dtStatusSucceed(built->query.init(&built->mesh, 4096)));
    return built;
}

NavMesh::Spot NavMesh::Nearest(Vec3 point, Vec3 reach, bool staff) const {
    Spot spot;
    query.findNearestPoly(&point.x, &reach.x, staff ? &staffFilter : &everyone, &spot.polygon, &spot.point.x);
    // Detour picks polygons whose bounds touch the search box, so the point found may still lie
    // outside it. With a reach of {1, 2, 1} and an offset of {0.4, 0.5, 1.2} the slack in z is
    // -0.2, and the result has no polygon.
    const Vec3 slack = reach - Abs(spot.point - point);
    return std::min({slack.x, slack.y, slack.z}) >= 0 ? spot : Spot();
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, bool staff) const {
    const Spot start = Nearest(from, {1, 2, 1}, staff), goal = Nearest(to, {1, 2, 1}, staff);
    std::array<dtPolyRef, MostPolygons> corridor;
    int length = 0;
    if (start.polygon && goal.polygon)
        query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, staff ? &staffFilter : &everyone,
                       corridor.data(), &length, MostPolygons);
    if (length == 0)
        return {};

    // When the goal cannot be reached, Detour's corridor ends at the polygon it found nearest to
    // it, and the straight path then ends on that polygon.
    NavPath path{corridor[length - 1] == goal.polygon ? PathStatus::Complete : PathStatus::Partial};
    // Detour writes its floats straight into the corners, so the room must be there beforehand and
    // Vec3 must be three packed floats.
    path.corners.resize(MostPolygons);
    int count = 0;
    query.findStraightPath(&start.point.x, &goal.point.x, corridor.data(), length, &path.corners[0].x, nullptr, nullptr,
                           &count, MostPolygons);
    path.corners.resize(count);
    return path;
}

} // namespace engine
