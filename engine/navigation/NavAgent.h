#pragma once

#include "engine/navigation/Navigation.h"

namespace engine {

/// Walks its object over the walkable surface, around other agents, facing the way it goes.
/// Without a path it leaves the object alone, and others walk around it. A solid one is never walked through: not to
/// squeeze past it, nor to reach a spot where it stands, where the others wait beside it instead. One held up against
/// it for a while steps back out of its way, waits and tries again, so that it can always get out of an aisle.
class NavAgent : public Component {
public:
    static void Describe(base::TypeBuilder<NavAgent>& type);

    NavPath FindPath(Vec3 to) const { return Navigation::FindPath(Object().Position(), to, staff); }
    /// Walks to the path's last corner. An invalid path stops it.
    void SetPath(const NavPath& path);
    void ClearPath();
    bool HasPath() const { return destination.has_value(); }

    /// 0 without a path. Never less than the straight line to the destination.
    float RemainingDistance() const;
    /// Metres a second.
    Vec3 Velocity() const { return velocity; }
    float Speed() const { return speed; }
    /// Metres.
    float Radius() const { return radius; }
    bool IsSolid() const { return solid; }
    /// It may walk where only the staff go, such as behind a counter.
    bool IsStaff() const { return staff; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Crowd;

    float speed = 1.5f;
    float turnSpeed = 480; ///< Degrees a second.
    float radius = 0.28f;
    bool solid = false;
    bool staff = false;

    std::optional<Vec3> destination;
    Vec3 velocity;
    float detour = 0;              ///< How much longer the way is than the straight line.
    float heldUp = 0;              ///< Seconds without getting on.
    float squeezing = 0;           ///< Seconds left of ignoring the others.
    float stalled = 0;             ///< Seconds held up against a solid agent.
    float givingWay = 0;           ///< Seconds left of standing back from one.
    std::optional<Vec3> standBack; ///< Where it stands back to.
    int slot = -1;                 ///< In Detour's crowd.
    bool rerouted = false;
};

} // namespace engine
