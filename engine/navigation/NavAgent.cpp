/*
 * Keeps an agent's walking state, which Crowd reads and changes as a friend. Of a path only the
 * last corner and the surplus length remain, since Crowd finds the way there itself.
 */
#include "engine/navigation/NavAgent.h"

#include "base/types/TypeBuilder.h"
#include "engine/navigation/Crowd.h"

namespace engine {

void NavAgent::Describe(base::TypeBuilder<NavAgent>& type) {
    type.Field("speed", &NavAgent::speed).Field("turnSpeed", &NavAgent::turnSpeed).Field("radius", &NavAgent::radius);
    type.Field("solid", &NavAgent::solid).Field("staff", &NavAgent::staff);
}

void NavAgent::SetPath(const NavPath& path) {
    ClearPath();
    if (path.corners.empty())
        return;
    destination = path.corners.back();
    // Starting at minus the straight distance leaves only the surplus: legs of 3 and 4 round a
    // right angle give 7 - 5 = 2.
    detour = -Distance(path.corners.front(), path.corners.back());
    for (std::size_t index = 1; index < path.corners.size(); ++index)
        detour += Distance(path.corners[index - 1], path.corners[index]);
}

void NavAgent::ClearPath() {
    destination.reset();
    velocity = {};
    heldUp = stalled = givingWay = 0;
    standBack.reset();
    // Set when a path is cleared too, so that Crowd drops the old target.
    rerouted = true;
}

float NavAgent::RemainingDistance() const {
    return destination ? (*destination - Object().Position()).WithY(0).Length() + std::max(detour, 0.0f) : 0;
}

void NavAgent::OnEnabled() {
    Crowd::Get().Add(*this);
}

void NavAgent::OnDisabled() {
    Crowd::Get().Remove(*this);
}

} // namespace engine
