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
        std::vector<Affine> boxes; ///< Each maps the cube from -1 to 1 onto something solid.
    };

    struct Spot {
        dtPolyRef polygon = 0; ///< Zero when there is none.
        Vec3 point;
    };

    /// Null when there is no ground at all.
    static std::unique_ptr<NavMesh> Build(const Input& input);

    Spot Nearest(Vec3 point, Vec3 reach = {1, 2, 1}) const;
    NavPath FindPath(Vec3 from, Vec3 to) const;

    dtNavMesh mesh;

private:
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

} // namespace engine
