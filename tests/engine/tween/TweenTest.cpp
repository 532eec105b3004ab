/*
 * Checks how the tweens of one shared box end, chain, loop and outlive their target. Each test
 * queues tweens, steps the program by seconds, then compares the box's pose and the count of
 * completion callbacks with values worked out from delay, duration and speed.
 */
#include "engine/tween/PoseTweens.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct TweenTest : testing::Test {
    test::Program program;
    Ref<SceneObject> box = SceneObject::Create("box");
    int completions = 0;
    Callback<> count = [this] { ++completions; };
};

TEST_F(TweenTest, EachWayOfEndingLeavesItsOwnValue) {
    const struct {
        std::function<void()> end;
        float x;
        int completions;
    } cases[] = {
        {[] {}, 4, 1},
        {[&] { KillTweens(*box); }, 2, 0},
        {[&] { RewindTweens(*box); }, 0, 0},
        {[&] { CompleteTweens(*box); }, 4, 1},
        {[&] { CompleteTweens(*box, false); }, 4, 0},
    };
    // A half-second delay leaves the linear tween to 4 half done after one second, so each ending
    // acts at x = 2. The box is reused, hence the reset.
    for (const auto& c : cases) {
        completions = 0;
        box->SetPosition({});
        TweenPosition(box, {4, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(count);
        program.StepSeconds(1);
        c.end();
        program.StepSeconds(0.5);
        EXPECT_NEAR(box->Position().x, c.x, 1e-3f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(IsTweening(*box));
    }
}

TEST_F(TweenTest, ASequenceStartsEachStepFromWhereTheLastEnded) {
    Sequence(*box)
        .Append(TweenPosition(box, {2, 0, 0}, 1))
        .Join(TweenScale(box, Vec3::One * 3, 0.5f))
        .AppendCallback(count)
        .Append(TweenJump(box, {4, 0, 0}, 1, 2))
        .SetSpeed(2);
    // At double speed 0.4 s is 0.8 s of sequence: the joined half-second scale is done, the
    // callback at 1 s is not yet due. After 1 s the two-second jump is halfway, at x = 3 and its
    // height of 1.
    program.StepSeconds(0.4);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(box->LocalScale().x, 3);
    program.StepSeconds(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(Distance(box->Position(), {3, 1, 0}), 1e-3f);
}

TEST_F(TweenTest, LoopsPauseAndLostTargets) {
    Clock::SetTimeScale(0);
    TweenScale(box, Vec3::One * 2, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
    TweenPosition(box, Vec3::Up, 1).OnComplete(count);
    TweenRotation(box, {}, 0).OnComplete(count);
    // The fourth yoyo pass runs back from 2 and is 0.75 through, which gives 1.25. The scaled move
    // stands still meanwhile.
    program.StepSeconds(3.75);
    EXPECT_NEAR(box->LocalScale().x, 1.25f, 1e-3f);
    EXPECT_EQ(box->Position(), Vec3());

    Clock::SetTimeScale(1);
    box->Destroy();
    program.StepSeconds(2);
    EXPECT_EQ(completions, 1);
}

} // namespace
