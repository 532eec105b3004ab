#pragma once

#include "game/core/Vocabulary.h"

namespace engine {
class NavAgent;
} // namespace engine

namespace game {

using OnMoveDone = Callback<>;

/// Walks a character around the furniture and says when it has arrived.
class WalkingClient : public Component {
public:
    static void Describe(TypeBuilder<WalkingClient>& type);

    /// Replaces the walk under way. Without a path all the way there it is false and changes nothing.
    bool TryMove(Vec3 destination, OnMoveDone arrived);
    /// Settles for a walkable point nearby.
    bool TryMoveToOrClosest(Vec3 destination, const OnMoveDone& arrived);
    /// In a straight line through everything but the player, round whom it steps; the character is destroyed at the
    /// end.
    void GoToLinear(Vec3 destination);
    /// The walk's callback is not run.
    void StopWalk();
    void LookTowards(Vec3 target);
    void DestroyMe() { Object().Destroy(); }

    void OnCreated() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    /// How far to the side of the straight way it must stand to keep clear of a solid agent there.
    Vec3 SidestepFor(const engine::NavAgent& solid, Vec3 onTheWay) const;

    float agentSpeed = 3.5f; ///< Metres a second, of the straight walk only.

    Ref<engine::NavAgent> agent;
    OnMoveDone moveDone;
    bool checkDestinationReached = false;
    std::optional<Vec3> straightWay; ///< The direction of the straight walk under way.
    Vec3 sidestep;                   ///< From the straight way.
};

} // namespace game
