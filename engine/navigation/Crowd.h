#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourCrowd.h>

// Private to this folder.
namespace engine {

/// The current surface and the agents on it.
class Crowd {
public:
    static Crowd& Get();

    const NavMesh* Mesh() const { return mesh.get(); }
    void SetMesh(std::unique_ptr<NavMesh> built);

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Update(float seconds);
    std::span<const NavAgent* const> SolidAgents() const { return solids; }

private:
    void Prepare(NavAgent& agent);
    void Enter(NavAgent& agent);
    void Leave(NavAgent& agent);
    void Walk(NavAgent& agent, float seconds);
    Vec3 KeepOutOfTheSolid(const NavAgent& agent, Vec3 from, Vec3 to) const;
    const NavAgent* SolidInTheWay(const NavAgent& agent) const;
    void GiveWay(NavAgent& agent, float seconds);

    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<dtCrowd> crowd;
    std::vector<NavAgent*> agents;
    std::vector<const NavAgent*> solids; ///< Those among the agents that are solid.
};

} // namespace engine
