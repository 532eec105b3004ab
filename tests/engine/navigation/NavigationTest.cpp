/*
 * Checks path finding and walking on a flat floor of 20 by 20 m whose top is at height 0. The
 * fixture builds the walkable surface once; a test that adds blocks has to build it again before
 * paths take them into account. Walkers get their path from the surface as it is at that moment
 * and move along it as the program steps. The later tests put several agents in each other's way
 * and check that they still arrive.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct NavigationTest : testing::Test {
    NavigationTest() {
        Block({0, -0.5f, 0}, {20, 1, 20});
        surface->Build();
    }

    static Ref<SceneObject> Block(Vec3 position, Vec3 size) {
        const Ref<SceneObject> block = SceneObject::Create("block");
        block->SetPosition(position);
        block->Add<BoxCollider>()->SetSize(size);
        return block;
    }

    static Ref<NavAgent> Walker(Vec3 from, std::optional<Vec3> to = {}) {
        const Ref<NavAgent> agent = SceneObject::Create("walker")->Add<NavAgent>();
        agent->Object().SetPosition(from);
        // Without a goal the agent gets no path and serves as a bystander.
        if (to)
            agent->SetPath(agent->FindPath(*to));
        return agent;
    }

    // Members are set up in this order, before the constructor's body runs: the program has to be
    // there before the surface object is created in it.
    test::Program program;
    Ref<NavSurface> surface = SceneObject::Create("surface")->Add<NavSurface>();
};

TEST_F(NavigationTest, PathsAreCompletePartialOrInvalid) {
    // This wall spans the whole floor, so a path to the other side can only be partial. The block
    // below leaves room to go round it, but a goal inside it is invalid.
    Block({0, 1, 0}, {20, 2, 0.2f});
    Block({5, 1, -5}, {4, 2, 4});
    surface->Build();
    EXPECT_EQ(Navigation::FindPath({0, 0, -5}, {8.5f, 0, -5}).status, PathStatus::Complete);
    EXPECT_EQ(Navigation::FindPath({0, 0, -5}, {0, 0, 5}).status, PathStatus::Partial);
    EXPECT_EQ(Navigation::FindPath({0, 0, -5}, {5, 0, -5}).status, PathStatus::Invalid);
    // The block's sides are 2 m from its centre, so a reach of 2 finds nothing. A reach of 5 finds
    // the floor beside it, at height 0.
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, -5}, 2));
    EXPECT_NEAR(Navigation::NearestPoint({5, 0, -5}, 5).value().y, 0, 0.01f);
}

TEST_F(NavigationTest, AWalkerSurvivesARebuildAndGoesRoundTheNewObstacle) {
    const Ref<NavAgent> walker = Walker({0, 0, -6}, Vec3{0, 0, 6});
    EXPECT_NEAR(walker->RemainingDistance(), 12, 0.01f);
    program.StepSeconds(1);
    // The block covers x from -2 to 2 across the straight path, so a walker that passes z = 0
    // beyond 2 on either side went round it.
    Block({0, 1, 0}, {4, 2, 1});
    surface->Build();
    ASSERT_TRUE(program.StepUntil([&] { return walker->Object().Position().z > 0; }));
    EXPECT_GT(std::abs(walker->Object().Position().x), 2);
    ASSERT_TRUE(program.StepUntil([&] { return walker->RemainingDistance() < 0.1f; }, 8));
    EXPECT_LT(Distance(walker->Object().Position(), {0, 0, 6}), 0.1f);
}

TEST_F(NavigationTest, WalkersAvoidEachOtherYetAlwaysArrive) {
    // The two meet almost head-on, 0.05 m off a common line.
    const Ref<NavAgent> north = Walker({0, 0, -4}, Vec3{0, 0, 4}), south = Walker({0.05f, 0, 4}, Vec3{0, 0, -4});
    float closest = 8;
    ASSERT_TRUE(program.StepUntil([&] {
        // The condition runs as the program steps, so it also keeps the smallest distance seen on
        // the way.
        closest = std::min(closest, Distance(north->Object().Position(), south->Object().Position()));
        return north->RemainingDistance() < 0.1f && south->RemainingDistance() < 0.1f;
    }));
    EXPECT_GT(closest, 0.45f);

    // One idler fills the only gap in a wall, another stands on the goal.
    Block({-5.25f, 1, 0}, {9.5f, 2, 1});
    // The two blocks end at x = -0.5 and x = 0.5, which leaves a gap 1 m wide where the idler
    // stands.
    Block({5.25f, 1, 0}, {9.5f, 2, 1});
    surface->Build();
    south->ClearPath();
    const Ref<NavAgent> idler = Walker({});
    north->SetPath(north->FindPath(south->Object().Position()));
    EXPECT_TRUE(program.StepUntil([&] { return north->RemainingDistance() < 0.1f; }, 15));
    // The idler is passed without being pushed at all, hence the exact comparison.
    EXPECT_EQ(idler->Object().Position(), Vec3());
}

TEST_F(NavigationTest, TheSolidAgentsAreReadWhereTheyStandWhenTheListIsWalked) {
    program.WriteAsset("Solid.json", R"({"components": [{"type": "NavAgent", "radius": 0.4, "solid": true}]})");
    Walker({1, 0, 0});
    const Ref<SceneObject> solid = Template("Solid").Instantiate();
    const auto positions = [](const auto& agents) {
        std::vector<Vec3> seen;
        for (const NavAgent* agent : agents) {
            seen.push_back(agent->Object().Position());
            EXPECT_EQ(agent->Radius(), 0.4f);
        }
        return seen;
    };
    // The list is kept and walked twice on purpose: it must read positions when walked, not when
    // it was asked for. The plain walker above is not in it.
    const auto solids = Navigation::SolidAgents();
    EXPECT_EQ(positions(solids), std::vector<Vec3>{Vec3()});
    // Walking it again sees the move, as one frame's walkers see this frame's player.
    solid->SetPosition({2, 0, 3});
    EXPECT_EQ(positions(solids), std::vector<Vec3>{Vec3(2, 0, 3)});
    solid->SetActive(false);
    EXPECT_TRUE(positions(Navigation::SolidAgents()).empty());
}

TEST_F(NavigationTest, NoJamInAnAisleABodyWideLastsHalfAMinute) {
    program.WriteAsset("Solid.json", R"({"components": [{"type": "NavAgent", "radius": 0.3, "solid": true}]})");
    program.WriteAsset("Walker.json", R"({"components": [{"type": "NavAgent", "radius": 0.28, "speed": 1.6}]})");
    const struct {
        float width;
        int fromEachEnd;
        bool solidInTheMiddle;
    } cases[] = {{0.8f, 1, false}, {0.8f, 2, false}, {0.8f, 1, true}, {0.8f, 2, true},
                 {1.0f, 1, true},  {1.0f, 2, true},  {1.2f, 1, true}, {1.2f, 2, true}};
    for (const auto& c : cases) {
        const std::string arrangement = fmt::format("{} m wide, {} from each end, {}", c.width, c.fromEachEnd,
                                                    c.solidInTheMiddle ? "someone solid in the middle" : "alone");
        // Each block is 10 m wide and set back by half the aisle, so for 0.8 its centre is at 5.4
        // and its inner face at 0.4.
        std::vector<Ref<SceneObject>> placed{Block({-5 - c.width / 2, 1, 0}, {10, 2, 1}),
                                             Block({5 + c.width / 2, 1, 0}, {10, 2, 1})};
        surface->Build();
        std::vector<Ref<NavAgent>> walkers;
        for (int i = 0; i < c.fromEachEnd; ++i) {
            for (const float end : {-1.0f, 1.0f}) {
                const Ref<NavAgent> walker = Template("Walker").Instantiate()->Get<NavAgent>();
                // Those from one end queue at 1.5 and 2.3 m and head for 3.5 m beyond the other
                // end. Two of them, 0.56 m across each, fit side by side only in the widest aisle.
                walker->Object().SetPosition({0.02f * end, 0, end * (1.5f + 0.8f * float(i))});
                walker->SetPath(walker->FindPath({0, 0, -end * 3.5f}));
                walkers.push_back(walker);
            }
        }
        // Like the player, it cannot push through those in front of it; it wants to get out at the north end.
        const Ref<SceneObject> solid = Template("Solid").Instantiate();
        placed.push_back(solid);
        // Parked at x = 4, the solid one already counts as gone, and leave() does nothing.
        solid->SetPosition(c.solidInTheMiddle ? Vec3() : Vec3{4, 0, 4});
        const auto leave = [&] {
            const Vec3 next = solid->Position() + Vec3{0, 0, 3.2f / 60};
            const bool free = std::ranges::none_of(walkers, [&](const Ref<NavAgent>& walker) {
                const Vec3 apart = (walker->Object().Position() - next).WithY(0);
                // Only walkers ahead of it, towards +z, hold it back; those behind do not.
                return apart.Length() < 0.55f && apart.z > 0;
            });
            if (solid->Position().x < 1 && free)
                solid->SetPosition(next.z < 1.5f ? next : Vec3{2, 0, 2});
        };
        // An expectation rather than an assertion, so that after a jam the objects are still
        // removed and the other widths still tried.
        EXPECT_TRUE(program.StepUntil(
            [&] {
                leave();
                return solid->Position().x > 1 && std::ranges::all_of(walkers, [](const Ref<NavAgent>& walker) {
                           return walker->RemainingDistance() < 0.1f;
                       });
            },
            30))
            << arrangement;
        // The blocks must go before the next case builds the surface, or the old aisle would
        // narrow or close the new one.
        for (const Ref<SceneObject>& object : placed)
            object->Destroy();
        for (const Ref<NavAgent>& walker : walkers)
            walker->Object().Destroy();
        program.Step();
    }
}

} // namespace
