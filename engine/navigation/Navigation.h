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

/// An agent that others never walk through.
struct SolidAgent {
    Vec3 position;
    float radius = 0; ///< Metres.
};

class NavAgent;

/// The solid agents as they stand at the moment, read in place rather than copied.
class SolidAgentList {
public:
    class Iterator {
    public:
        Iterator(const NavAgent* const* at, const NavAgent* const* end);
        SolidAgent operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        const NavAgent* const* at;
        const NavAgent* const* end;
    };

    explicit SolidAgentList(std::span<const NavAgent* const> agents) : agents(agents) {}
    Iterator begin() const { return {agents.data(), agents.data() + agents.size()}; }
    Iterator end() const { return {agents.data() + agents.size(), agents.data() + agents.size()}; }

private:
    std::span<const NavAgent* const> agents; ///< All of them, the solid ones among them.
};

/// Questions about the walkable surface. Before one is built, every path is invalid.
class Navigation {
public:
    /// Each end is first moved to the surface, if that is within a metre.
    static NavPath FindPath(Vec3 from, Vec3 to);
    static std::optional<Vec3> NearestPoint(Vec3 point, float range);
    /// For those who walk off the surface, and so outside the agents' avoidance, but must still keep clear of them.
    /// Good until an agent is enabled or disabled.
    static SolidAgentList SolidAgents();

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

void RegisterNavigationTypes();

} // namespace engine
