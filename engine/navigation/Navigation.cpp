/*
 * Connects game code and scene components to the one Crowd, which holds the current surface. Path
 * and point queries go to that surface and come back empty while there is none. A NavSurface
 * collects solid colliders and staff ground, has a NavMesh built from them and hands it over in
 * place of the last one, so a change in the scene reaches the walkers only when it is built again.
 */
#include "engine/navigation/Navigation.h"

#include "base/types/TypeBuilder.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace engine {

NavPath Navigation::FindPath(Vec3 from, Vec3 to, bool staff) {
    const NavMesh* mesh = Crowd::Get().Mesh();
    return mesh ? mesh->FindPath(from, to, staff) : NavPath();
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float range, bool staff) {
    const NavMesh* mesh = Crowd::Get().Mesh();
    const NavMesh::Spot spot = mesh ? mesh->Nearest(point, Vec3::One * range, staff) : NavMesh::Spot();
    // Nearest searches a box, whose corners lie farther off than the range: at range 1, a point
    // 0.8 away in both x and z passes there but is 1.13 away and is refused here.
    return spot.polygon && Distance(spot.point, point) <= range ? std::optional(spot.point) : std::nullopt;
}

std::span<const NavAgent* const> Navigation::SolidAgents() {
    return Crowd::Get().SolidAgents();
}

void Navigation::Update() {
    Crowd::Get().Update(Clock::DeltaTime());
}

void NavSurface::Describe(base::TypeBuilder<NavSurface>& type) {
    type.Field("size", &NavSurface::size).Field("layers", &NavSurface::layers);
    type.Field("agentRadius", &NavSurface::agentRadius).Field("agentHeight", &NavSurface::agentHeight);
    type.Field("stepHeight", &NavSurface::stepHeight).Field("buildAtStart", &NavSurface::buildAtStart);
}

void NavSurface::OnStarted() {
    if (buildAtStart)
        Build();
}

void NavSurface::Build() {
    NavMesh::Input input{.groundHeight = Object().Position().y,
                         .agentRadius = agentRadius,
                         .agentHeight = agentHeight,
                         .stepHeight = stepHeight};
    // Centred half an agent's height above the ground, so that it takes in the floor below as well
    // as what hangs overhead. The y of the flat size is the depth along z.
    input.volume =
        Bounds::Around(Object().Position() + Vec3::Up * (agentHeight / 2), {size.x, agentHeight + 1, size.y});
    for (const Ref<Collider>& collider : Physics::Near(input.volume, layers)) {
        const Ref<RigidBody> body = collider->Body();
        // Whatever can move would leave a lasting hole in the surface where it happened to stand;
        // a kinematic body counts as fixed unless it belongs to a character or an agent.
        const bool moves =
            collider->IsCharacter() || (body && !body->IsKinematic()) || collider->Object().GetInParent<NavAgent>();
        if (!moves && !collider->IsTrigger() && !collider->IsBeingDestroyed())
            input.boxes.push_back(collider->WorldShape().Frame());
    }
    // Taken from the whole scene, as marks outside the volume touch no cells.
    for (const Ref<StaffOnlyGround>& ground : Scene::FindAll<StaffOnlyGround>())
        input.staffOnly.push_back(ground->Frame());
    // A null result is passed on too and leaves the Crowd without a surface.
    Crowd::Get().SetMesh(NavMesh::Build(input));
}

void StaffOnlyGround::Describe(base::TypeBuilder<StaffOnlyGround>& type) {
    type.Field("center", &StaffOnlyGround::center).Field("size", &StaffOnlyGround::size);
}

Affine StaffOnlyGround::Frame() const {
    // Half the size, because the frame maps a cube from -1 to 1: a size of 4 reaches 2 to either
    // side.
    return Affine::From(Object().World().Point(center), Object().Rotation(), size / 2);
}

void RegisterNavigationTypes() {
    base::RegisterType<NavAgent>("NavAgent");
    base::RegisterType<NavSurface>("NavSurface");
    base::RegisterType<StaffOnlyGround>("StaffOnlyGround");
}

} // namespace engine
