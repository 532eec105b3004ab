#include "engine/navigation/Crowd.h"

#include "base/ProcessState.h"

#include <utility>

namespace engine {
namespace {

base::ProcessState<Crowd> instance;

constexpr int MostAgents = 128;
constexpr float LargestRadius = 0.5f;
constexpr float Awareness = 2.0f; ///< Metres within which others are avoided.
constexpr float LastStretch = 0.9f;
constexpr float Patience = 1.0f;     ///< Seconds.
constexpr float WaitingRoom = 0.4f;  ///< Metres more kept from a solid agent who stands on one's destination.
constexpr float GiveWayAfter = 2.5f; ///< Seconds held up against a solid agent.
constexpr float StandBackFor = 3.0f; ///< Seconds, before it tries again.
constexpr float StandBackBy = 1.2f;  ///< Metres from the solid agent.

Vec3 At(const float* point) {
    return {point[0], point[1], point[2]};
}

void Put(float* point, Vec3 value) {
    std::copy_n(&value.x, 3, point);
}

float LengthOfWay(const dtCrowdAgent& walker, Vec3 destination) {
    float length = 0;
    Vec3 from = At(walker.npos);
    for (int corner = 0; corner < walker.ncorners; ++corner)
        length +=
            Distance(std::exchange(from, At(&walker.cornerVerts[3 * corner])), At(&walker.cornerVerts[3 * corner]));
    return length + Distance(from, destination);
}

} // namespace

Crowd& Crowd::Get() {
    return *instance;
}

void Crowd::SetMesh(std::unique_ptr<NavMesh> built) {
    for (NavAgent* agent : agents)
        Leave(*agent);
    crowd.reset();
    mesh = std::move(built);
    if (!mesh)
        return;
    crowd = std::make_unique<dtCrowd>();
    if (!crowd->init(MostAgents, LargestRadius, &mesh->mesh))
        throw base::Error("The crowd could not be set up.");
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDepth = 2;
    avoidance.horizTime = 1.5f;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    // Query filter 0 is the public's, 1 the staff's.
    for (const bool staff : {false, true})
        crowd->getEditableFilter(staff)->setIncludeFlags(NavMesh::Walkable(staff));

    // Whatever was put on a destination, or across the way to it, the walk must still come to an end.
    for (NavAgent* agent : agents) {
        const Vec3 position = agent->Object().Position();
        if (!agent->destination)
            continue;
        const Vec3 reach = Vec3::One * 5;
        const NavPath path =
            mesh->FindPath(mesh->Nearest(position, reach, agent->staff).point,
                           mesh->Nearest(*agent->destination, reach, agent->staff).point, agent->staff);
        agent->SetPath(path);
    }
}

void Crowd::Add(NavAgent& agent) {
    agents.push_back(&agent);
    if (agent.solid)
        solids.push_back(&agent);
}

void Crowd::Remove(NavAgent& agent) {
    Leave(agent);
    std::erase(agents, &agent);
    std::erase(solids, &agent);
}

void Crowd::Update(float seconds) {
    if (!crowd || seconds <= 0 || std::ranges::none_of(agents, &NavAgent::HasPath))
        return;
    for (NavAgent* agent : agents)
        Prepare(*agent);
    crowd->update(seconds, nullptr);
    for (NavAgent* agent : agents) {
        if (agent->slot >= 0 && agent->destination)
            Walk(*agent, seconds);
    }
}

void Crowd::Prepare(NavAgent& agent) {
    // Either the game moved it, or it stands still and was jostled.
    if (agent.slot >= 0 && Distance(At(crowd->getAgent(agent.slot)->npos), agent.Object().Position()) > 0.05f)
        Leave(agent);
    if (agent.slot < 0)
        Enter(agent);
    if (agent.slot < 0)
        return;

    crowd->getEditableAgent(agent.slot)->params.collisionQueryRange = agent.squeezing > 0 ? 0.01f : Awareness;
    if (!std::exchange(agent.rerouted, false))
        return;
    const std::optional<Vec3> target = agent.standBack ? agent.standBack : agent.destination;
    if (const NavMesh::Spot goal = target ? mesh->Nearest(*target, {1, 2, 1}, agent.staff) : NavMesh::Spot();
        goal.polygon)
        crowd->requestMoveTarget(agent.slot, goal.polygon, &goal.point.x);
    else
        crowd->resetMoveTarget(agent.slot);
}

void Crowd::Enter(NavAgent& agent) {
    const NavMesh::Spot spot =
        mesh->Nearest(agent.Object().Position(), Vec3::One * (agent.destination ? 5.0f : 0.5f), agent.staff);
    if (!spot.polygon)
        return;
    const dtCrowdAgentParams parameters{.radius = agent.radius,
                                        .height = 1.7f,
                                        .maxAcceleration = 6 * agent.speed,
                                        .maxSpeed = agent.speed,
                                        .collisionQueryRange = Awareness,
                                        .pathOptimizationRange = 10,
                                        .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                                       DT_CROWD_OPTIMIZE_VIS,
                                        .queryFilterType = static_cast<unsigned char>(agent.staff ? 1 : 0)};
    agent.slot = crowd->addAgent(&spot.point.x, &parameters);
    agent.rerouted = true;
}

void Crowd::Leave(NavAgent& agent) {
    if (agent.slot >= 0)
        crowd->removeAgent(std::exchange(agent.slot, -1));
}

void Crowd::Walk(NavAgent& agent, float seconds) {
    dtCrowdAgent& walker = *crowd->getEditableAgent(agent.slot);
    SceneObject& object = agent.Object();
    const Vec3 from = object.Position();
    const float straight = Distance(At(walker.npos), *agent.destination);
    if (walker.targetState == DT_CROWDAGENT_TARGET_VALID)
        agent.detour = LengthOfWay(walker, *agent.destination) - straight;

    // Avoidance would circle a spot that someone stands near, so the last steps are taken regardless.
    if (agent.RemainingDistance() < LastStretch && !agent.standBack) {
        Put(walker.npos, MoveTowards(from, *agent.destination, agent.speed * seconds));
        agent.detour = 0;
    }
    Put(walker.npos, KeepOutOfTheSolid(agent, from, At(walker.npos)));
    object.SetPosition(At(walker.npos));
    agent.velocity = (object.Position() - from).WithY(0) / seconds;
    if (agent.velocity.Length() > agent.speed / 4)
        object.SetRotation(
            RotateTowards(object.Rotation(), Quat::LookRotation(agent.velocity), agent.turnSpeed * seconds));

    // Someone who blocks an aisle for good is squeezed past.
    const bool gettingOn = Dot(agent.velocity, At(walker.dvel).Normalized()) > agent.speed / 3;
    agent.heldUp = std::max(agent.heldUp + (gettingOn ? -seconds : seconds), 0.0f);
    agent.squeezing -= seconds;
    if (agent.heldUp > Patience) {
        agent.squeezing = Patience;
        agent.heldUp = 0;
    }
    GiveWay(agent, gettingOn ? -seconds : seconds);
}

const NavAgent* Crowd::SolidInTheWay(const NavAgent& agent) const {
    const Vec3 position = agent.Object().Position();
    for (const NavAgent* other : solids) {
        if (other != &agent &&
            (other->Object().Position() - position).WithY(0).Length() < agent.radius + other->radius + 0.2f)
            return other;
    }
    return nullptr;
}

void Crowd::GiveWay(NavAgent& agent, float seconds) {
    // Nobody may walk through a solid agent, and in an aisle a body wide they cannot walk round one either: whoever
    // stands against them for a while steps back out of their way and waits, so that they can get by, then tries again.
    if (agent.standBack) {
        if ((agent.givingWay -= std::abs(seconds)) <= 0) {
            agent.standBack.reset();
            agent.rerouted = true;
        }
        return;
    }
    const NavAgent* solid = SolidInTheWay(agent);
    agent.stalled = solid ? std::max(agent.stalled + seconds, 0.0f) : 0;
    if (agent.stalled < GiveWayAfter)
        return;
    const Vec3 position = agent.Object().Position();
    const Vec3 offset = (position - solid->Object().Position()).WithY(0);
    const Vec3 away = offset.Length() > 1e-4f ? offset.Normalized() : -agent.Object().Forward().WithY(0).Normalized();
    const float reach = StandBackBy - offset.Length();
    const NavMesh::Spot back = mesh->Nearest(position + away * std::max(reach, 0.3f), Vec3::One);
    if (!back.polygon)
        return;
    agent.stalled = 0;
    // Each waits its own while, so that two who stood back together do not come on together.
    agent.givingWay = StandBackFor * (1 + 0.25f * float(agent.slot % 4));
    agent.standBack = back.point;
    agent.rerouted = true;
}

Vec3 Crowd::KeepOutOfTheSolid(const NavAgent& agent, Vec3 from, Vec3 to) const {
    // A step that would bring it nearer than their two radii, or nearer than it already was when the solid one walked
    // up to it, keeps only its part round the solid one: it slides past someone who stands in a doorway rather than
    // freeze against them. One that heads for where they stand waits a step away rather than at their elbow, in their
    // face. The avoidance steers round them well before that.
    for (const NavAgent* other : solids) {
        if (other == &agent)
            continue;
        const Vec3 middle = other->Object().Position();
        const Vec3 away = (from - middle).WithY(0);
        const float clear = agent.radius + other->radius;
        const bool onTheSpot = agent.destination && (*agent.destination - middle).WithY(0).Length() < clear;
        const float nearest = std::min(clear + (onTheSpot ? WaitingRoom : 0), away.Length());
        if ((to - middle).WithY(0).Length() >= nearest)
            continue;
        const Vec3 outwards = away.Normalized();
        const Vec3 step = (to - from).WithY(0);
        const Vec3 round = from + step - outwards * std::min(Dot(step, outwards), 0.0f);
        if ((round - middle).WithY(0).Length() < nearest - 0.001f)
            return from;
        to = {round.x, to.y, round.z};
    }
    return to;
}

} // namespace engine
