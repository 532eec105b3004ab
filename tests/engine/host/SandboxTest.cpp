/*
 * Plays the sandbox scene from outside, with keys, taps and drags, and judges it by object
 * positions, logged lines, texts and mixed sound. Each test starts a program of its own that loads
 * the scene, gives its input and then steps until a logged line appears or a set time has passed.
 * Objects are looked up by name in the current scene.
 */
#include "tests/sandbox/Sandbox.h"

#include "engine/audio/Audio.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scene.h"
#include "engine/ui/View.h"
#include "tests/support/Program.h"

#include <ctime>
#include <gtest/gtest.h>

namespace {

using namespace engine;

SceneObject& The(std::string_view name) {
    // The name must exist in the scene, as the result is dereferenced unchecked. Looking it up on
    // each call finds the new object after a restart.
    return *Scene::Find(name);
}

void TapTheWorld(test::Program& program) {
    program.TapAt({900, 300});
}

TEST(Sandbox, KeysAndStickWalkUpToTheWallAndNoFurther) {
    test::Program program(&test::LoadSandbox);
    program.HoldKey("w", 4);
    EXPECT_NEAR(The("Player").Position().z, 7.7f, 0.05f);

    program.Restart();
    program.Step();
    program.Press({112, 112});
    program.Move({112, 300});
    program.StepSeconds(4);
    EXPECT_NEAR(The("Player").Position().z, 7.7f, 0.05f);
}

TEST(Sandbox, TheAimedCrateIsOutlinedAndTumblesToRestWhenThrown) {
    test::Program program(&test::LoadSandbox);
    SceneObject& crate = The("Crate");
    program.AimAt(crate);
    EXPECT_TRUE(crate.Get<Outline>()->IsActive());

    TapTheWorld(program);
    ASSERT_TRUE(program.StepUntil([&] { return program.HasLogged("Crate came to rest"); }));
    // A box lying flat has one axis upright, whichever face it landed on, so the largest of the
    // three vertical parts must be close to 1.
    EXPECT_GT(std::max({std::abs(crate.Right().y), std::abs(crate.Up().y), std::abs(crate.Forward().y)}), 0.999f);
    EXPECT_GT(crate.Position().z, 5);
    EXPECT_NEAR(crate.Position().y, 0.15f, 0.2f);
    EXPECT_FALSE(crate.Get<Outline>()->IsActive());
}

TEST(Sandbox, TheFigureWalksAroundAnObstacleThatCameLater) {
    test::Program program(&test::LoadSandbox);
    program.Tap("send");
    float nearest = 100;
    ASSERT_TRUE(program.StepUntil([&] {
        // The distance is taken before the log is looked at, so the check on which the figure
        // arrives counts too.
        nearest = std::min(nearest, Distance(The("Figure").Position(), The("Obstacle").Position()));
        return program.HasLogged("the figure arrived");
    }));
    EXPECT_GT(nearest, 0.6f);
    EXPECT_LT(Distance(The("Figure").Position(), The("Goal").Position()), 0.2f);
}

TEST(Sandbox, AButtonOpensAPanelInEitherLanguageAndIsHeard) {
    test::Program program([] {
        Audio::OpenLoopback();
        test::LoadSandbox();
    });
    // Silence before the tap shows that the sound measured after it comes from the button.
    EXPECT_LT(std::ranges::max(Audio::Mix(0.1f)), 0.001f);
    program.Tap("open");
    EXPECT_EQ(The("panel").Get<View>()->CurrentPhase(), View::Phase::Showing);
    EXPECT_GT(std::ranges::max(Audio::Mix(0.3f)), 0.02f);
    EXPECT_EQ(program.TextOf("title"), "Welcome");
    program.Tap("arabic");
    EXPECT_EQ(program.TextOf("title"), "مرحبًا");
}

TEST(Sandbox, TheSameInputGivesTheSameMinuteAndItPassesQuickly) {
    const auto play = [] {
        test::Program program(&test::LoadSandbox, 7);
        program.Tap("send");
        program.AimAt(The("Crate"));
        TapTheWorld(program);
        program.HoldKey("a", 0.5);
        // Processor time, so that a busy machine does not fail it.
        const std::clock_t start = std::clock();
        program.StepSeconds(60);
        // A minute of play may take two seconds of processor time, thirty times faster than it is
        // played.
        EXPECT_LT(std::clock() - start, 2 * CLOCKS_PER_SEC);
        // Up is included because a crate can come to rest in the same place but turned
        // differently. The two runs are compared exactly, with no tolerance.
        return std::vector{The("Player").Position(), The("Crate").Position(), The("Crate").Up(),
                           The("Figure").Position()};
    };
    EXPECT_EQ(play(), play());
}

} // namespace
