#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>

namespace engine {

enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners; ///< From the start to as near the goal as one can get.
};

class NavAgent;

/// Questions about the walkable surface. Before one is built, every path is invalid.
class Navigation {
public:
    /// Each end is first moved to the surface, if that is within a metre.
    /// The public keep off the ground that only the staff walk on.
    static NavPath FindPath(Vec3 from, Vec3 to, bool staff = false);
    static std::optional<Vec3> NearestPoint(Vec3 point, float range, bool staff = false);
    /// The agents that others never walk through, where the navigation keeps them: each is read where it stands at
    /// the moment. For those who walk off the surface, and so outside the agents' avoidance, but must still keep clear
    /// of them. Good until an agent is enabled or disabled.
    static std::span<const NavAgent* const> SolidAgents();

    /// Moves the agents. The frame loop calls it.
    static void Update();
};

/// The ground that agents walk on: the level area around its object, less the fixed, solid colliders that stand on it.
class NavSurface : public Component {
public:
    static void Describe(base::TypeBuilder<NavSurface>& type);

    /// Builds it anew from the colliders as they are now. Agents keep their destinations.
    void Build();
    void OnStarted() override;

private:
    Vec2 size{20, 20}; ///< Along the world's x and z.
    LayerMask layers = LayerMask::All();
    float agentRadius = 0.3f;
    float agentHeight = 1.7f;
    float stepHeight = 0.2f;
    bool buildAtStart = false;
};

/// Ground that only the staff walk on, such as the cashier's side of a counter: a box around its object, of which only
/// the footprint counts.
class StaffOnlyGround : public Component {
public:
    static void Describe(base::TypeBuilder<StaffOnlyGround>& type);

    /// Maps the cube from -1 to 1 onto the box.
    Affine Frame() const;

private:
    Vec3 center;
    Vec3 size = Vec3::One;
};

void RegisterNavigationTypes();

} // namespace engine
