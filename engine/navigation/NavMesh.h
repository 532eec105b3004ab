#pragma once

#include "engine/navigation/Navigation.h"

#include <recastnavigation/DetourNavMeshQuery.h>

// Private to this folder.
namespace engine {

/// One built walkable surface.
class NavMesh {
public:
    struct Input {
        Bounds volume;
        float groundHeight;
        float agentRadius;
        float agentHeight;
        float stepHeight;
        std::vector<Affine> boxes;     ///< Each maps the cube from -1 to 1 onto something solid.
        std::vector<Affine> staffOnly; ///< Each maps the cube from -1 to 1 onto ground that only the staff walk on.
    };

    struct Spot {
        dtPolyRef polygon = 0; ///< Zero when there is none.
        Vec3 point;
    };

    /// Null when there is no ground at all.
    static std::unique_ptr<NavMesh> Build(const Input& input);

    /// Polygon flags.
    static constexpr unsigned short Public = 1, StaffOnly = 2;
    /// The ground a walker may use: the public's, and for the staff their own as well.
    static constexpr unsigned short Walkable(bool staff) { return staff ? Public | StaffOnly : Public; }

    Spot Nearest(Vec3 point, Vec3 reach = {1, 2, 1}, bool staff = false) const;
    NavPath FindPath(Vec3 from, Vec3 to, bool staff = false) const;

    dtNavMesh mesh;

private:
    dtNavMeshQuery query;
    dtQueryFilter everyone = Filter(Walkable(false));
    dtQueryFilter staffFilter = Filter(Walkable(true));

    static dtQueryFilter Filter(unsigned short walkable) {
        dtQueryFilter filter;
        filter.setIncludeFlags(walkable);
        return filter;
    }
};

} // namespace engine
