/*
 * Checks rays, rigid bodies, triggers and the character controller in a small yard, a floor with
 * its top at height 0 and a wall whose near face is at z = 4.9. The fixture writes the yard as an
 * asset and loads it, and each test adds its own boxes. Contacts are judged by the text that a
 * witness component gathers, so both their number and their order count. Rays are cast without
 * stepping the program in between, while bodies and walkers need steps to move.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Writes down what its object is told, in order. A report that comes twice shows up twice.
struct Witness : Component {
    void OnTriggerEnter(Collider& other) override { seen += "enter " + other.Object().Name() + ";"; }
    void OnTriggerExit(Collider& other) override { seen += "exit " + other.Object().Name() + ";"; }
    void OnCollisionEnter(Collider& other) override { seen += "hit " + other.Object().Name() + ";"; }
    std::string seen;
};

struct PhysicsTest : testing::Test {
    PhysicsTest() {
        program.WriteAsset("Yard.json", R"({"children": [
            {"components": [{"type": "PhysicsSettings", "raysOnly": [14]}]},
            {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
            {"name": "wall", "position": [0, 1, 5], "components": [{"type": "BoxCollider", "size": [20, 2, 0.2]}]}]})");
        Scene::Load("Yard");
    }

    static Ref<SceneObject> Box(std::string name, Vec3 position, Vec3 size = Vec3::One * 0.5f, int layer = 0) {
        const Ref<SceneObject> box = SceneObject::Create(std::move(name));
        box->SetPosition(position);
        box->SetLayer(layer);
        box->Add<BoxCollider>()->SetSize(size);
        return box;
    }

    static std::string Hit(LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit) {
        // The ray starts at eye height and runs along +z into the wall. An empty name means that
        // nothing was hit.
        const auto hit = Physics::Raycast({{0, 1, 0}, Vec3::Forward}, 30, layers, triggers);
        return hit ? hit->collider->Object().Name() : "";
    }

    void Walk(CharacterController& walker, Vec3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Each frame steps the program first and moves the walker after it, so the last move
            // is not followed by a step.
            program.Step();
            walker.SimpleMove(velocity);
        }
    }

    test::Program program;
};

TEST_F(PhysicsTest, RaysSeeTheSceneAsItIsNow) {
    // The ray starts inside this box, which must not count as a hit.
    Box("around the eye", {0, 1, 0});
    const Ref<SceneObject> unit = Box("unit", {0, 1, 2}, Vec3::One * 0.1f, 14);
    EXPECT_EQ(Hit(), "unit");
    EXPECT_EQ(Hit(LayerMask::Of({0})), "wall");
    unit->Get<Collider>()->SetTrigger(true);
    EXPECT_EQ(Hit(LayerMask::All(), Triggers::Ignore), "wall");

    const Ref<SceneObject> carrier = SceneObject::Create("carrier");
    unit->SetParent(carrier);
    carrier->SetPosition({3, 0, 0});
    // No step has run since the carrier moved, so the ray must itself see that the unit went along
    // with its parent.
    EXPECT_EQ(Hit(), "wall");
    carrier->SetPosition({});
    EXPECT_EQ(Hit(), "unit");
    unit->Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(Hit(), "wall");

    unit->Add<SphereCollider>();
    // The sphere reaches 0.5 m from its centre at z = 2, so the ray meets it after 1.5 m. The box
    // on the same object is still disabled.
    EXPECT_NEAR(Physics::Raycast({{0, 1, 0}, Vec3::Forward}, 30)->distance, 1.5f, 1e-3f);
}

TEST_F(PhysicsTest, BoxesStackRestAndFallWhenTheirSupportIsTaken) {
    const auto lower = Box("lower", {0, 0.3f, 0})->Add<RigidBody>();
    const auto upper = Box("upper", {0.05f, 1, 0})->Add<RigidBody>();
    const auto witness = upper->Object().Add<Witness>();
    ASSERT_TRUE(program.StepUntil([&] { return upper->IsResting(); }, 10));
    // Two boxes of 0.5 m on the floor have their centres at 0.25 and 0.75.
    EXPECT_NEAR(upper->Object().Position().y, 0.75f, 0.02f);
    EXPECT_EQ(witness->seen, "hit lower;");

    // Made kinematic first, the lower box stays in the air where it is put, while the upper one
    // falls to the floor.
    lower->SetKinematic(true);
    lower->Object().SetPosition({3, 1, 0});
    Physics::Simulate(50);
    EXPECT_NEAR(upper->Object().Position().y, 0.25f, 0.02f);
    EXPECT_EQ(lower->Object().Position(), (Vec3{3, 1, 0}));

    lower->SetKinematic(false);
    lower->AddForce(Vec3::Forward * 200);
    // The force shows in the velocity at once, before any simulation: 200 gives 4, a factor of
    // 0.02.
    EXPECT_NEAR(lower->Velocity().z, 4, 1e-4f);
}

// Contacts go on while their bodies sleep and while other bodies come and go: only one made again is told again.
TEST_F(PhysicsTest, AContactIsToldOnceForAsLongAsItLasts) {
    Box("lower", {0, 0.3f, 0})->Add<RigidBody>();
    const auto upper = Box("upper", {0.05f, 1, 0})->Add<RigidBody>();
    std::vector<Ref<RigidBody>> others;
    for (int other = 0; other < 4; ++other)
        others.push_back(Box("other", {2.0f + float(other), 0.3f, 0})->Add<RigidBody>());
    const auto onTop = upper->Object().Add<Witness>();
    const auto last = others.back()->Object().Add<Witness>();
    const auto rest = [&](const Ref<RigidBody>& body) {
        // One step comes first, since bodies still at rest from before would otherwise end the
        // wait at once.
        program.Step();
        return program.StepUntil([&] { return body->IsResting() && others.back()->IsResting(); }, 10);
    };
    ASSERT_TRUE(rest(upper));
    EXPECT_EQ(onTop->seen, "hit lower;");
    EXPECT_EQ(last->seen, "hit floor;");

    // Removing a neighbour and setting velocities to zero breaks no contact, so neither witness
    // may hear of a second hit.
    others.front()->Object().Destroy();
    upper->SetVelocity({});
    ASSERT_TRUE(rest(upper));
    others.back()->SetVelocity({});
    ASSERT_TRUE(rest(upper));
    EXPECT_EQ(onTop->seen, "hit lower;");
    EXPECT_EQ(last->seen, "hit floor;");

    // Lifted from 0.75 to 1.5, the box loses its contact and makes it anew when it lands, which is
    // told again.
    upper->Object().SetPosition({0.05f, 1.5f, 0});
    ASSERT_TRUE(rest(upper));
    EXPECT_EQ(onTop->seen, "hit lower;hit lower;");
}

TEST_F(PhysicsTest, AKinematicTriggerReportsWallsButNotItsOwnParts) {
    const Ref<SceneObject> ghost = Box("ghost", {0, 1, 0});
    ghost->Get<Collider>()->SetTrigger(true);
    ghost->Add<RigidBody>()->SetKinematic(true);
    Box("part", {0, 1, -0.3f})->SetParent(ghost);
    // Layer 14 is for rays only in the yard's settings, so this box goes unreported although it
    // sits inside the ghost.
    Box("unit", {0, 1, 0}, Vec3::One * 0.1f, 14);
    const auto witness = ghost->Add<Witness>();
    // At 4.7 the ghost reaches 4.95, 0.05 m into the wall. The way back brings the exit, and the
    // three steps at each stop must not repeat a report.
    for (const float z : {0.0f, 4.7f, 0.0f}) {
        ghost->SetPosition({0, 1, z});
        program.Step(3);
    }
    EXPECT_EQ(witness->seen, "enter wall;exit wall;");
}

TEST_F(PhysicsTest, ACharacterClimbsKerbsPushesBoxesAndSlidesAlongWalls) {
    Box("kerb", {0, 0.05f, 1.5f}, {10, 0.1f, 1});
    const auto crate = Box("crate", {0, 0.25f, 3})->Add<RigidBody>();
    const auto walker = SceneObject::Create("walker")->Add<CharacterController>();
    walker->SetRadius(0.3f);
    walker->SetCenter({0, 1, 0});
    Walk(*walker, {0, 0, 3}, 150);
    EXPECT_GT(crate->Object().Position().z, 4);

    crate->Object().Destroy();
    Walk(*walker, {1, 0, 3}, 120);
    // The wall's face at 4.9 less the radius of 0.3. The sideways part of the movement goes on
    // along the wall.
    EXPECT_NEAR(walker->Object().Position().z, 4.6f, 0.01f);
    EXPECT_NEAR(walker->Object().Position().y, 0, 0.01f);
    EXPECT_GT(walker->Object().Position().x, 1.5f);

    // The body now sits 0.6 m ahead of its object and would be at 5.2, beyond the wall. Held at
    // 4.6 instead, it puts the object back at about 4.0.
    walker->SetCenter({0, 1, 0.6f});
    Walk(*walker, {0.1f, 0, 0}, 1);
    EXPECT_LT(walker->Object().Position().z, 4.1f) << "reaching out must not carry it through the wall";
}

} // namespace
