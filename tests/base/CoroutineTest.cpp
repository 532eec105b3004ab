#include "base/Wait.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace {

using namespace base;

struct Actor : Tracked {
    explicit Actor(std::string& trace) : trace(trace) {}

    Routine Inner() {
        trace += 'i';
        co_await Seconds(1);
        trace += 'I';
    }
    Routine Outer() {
        co_await Inner();
        trace += 'O';
    }
    Task<int> Double(Task<int> input) { co_return co_await input * 2; }

    std::string& trace;
};

Task<> Fail(std::string message) {
    co_await NextFrame();
    throw Error(message);
}

TEST(Routine, RunsAtOnceNestsAndWaitsInGameTime) {
    test::Program program;
    std::string trace;
    Actor actor(trace);
    const Routine routine = actor.Outer();
    EXPECT_EQ(trace, "i");

    Clock::SetTimeScale(0);
    program.StepSeconds(5);
    Clock::SetTimeScale(1);
    program.Step(59);
    EXPECT_TRUE(routine.IsRunning());
    program.Step();
    EXPECT_EQ(trace, "iIO");
    EXPECT_FALSE(routine.IsRunning());
}

TEST(Routine, EndsWithItsParentOrItsOwner) {
    test::Program program;
    std::string trace;
    Actor actor(trace);
    actor.Outer().Stop();
    std::make_unique<Actor>(trace)->Outer();
    program.StepSeconds(2);
    EXPECT_EQ(trace, "ii");
}

TEST(Task, ServesEveryAwaiterOnTheMainThreadAndIsCancelledWithItsOwner) {
    test::Program program;
    std::string trace;
    Actor actor(trace);
    const CompletionSource<int> source;
    const Task<int> first = actor.Double(source.GetTask());
    const Task<int> second = actor.Double(first);
    const Task<int> orphan = std::make_unique<Actor>(trace)->Double(first);

    StartThread([source] { source.SetResult(5); });
    JoinThreads();
    EXPECT_FALSE(first.IsDone());
    EXPECT_FALSE(source.SetResult(6));
    program.Step();
    EXPECT_EQ(second.Result(), 20);
    EXPECT_TRUE(orphan.IsCancelled());
}

TEST(Task, OnlyAnErrorThatNobodyLooksAtIsLogged) {
    test::Program program;
    Fail("ignored");
    {
        const Task<> all = WhenAllOf({Delay(10), Fail("seen")});
        program.Step(2);
        EXPECT_EQ(MessageOf(all.Failure()), "seen");
    }
    program.Step();
    EXPECT_EQ(program.TakeErrors("ignored"), 1);
}

TEST(Task, DelaysRunOnRealTimeAndCanBeCancelled) {
    test::Program program;
    Clock::SetTimeScale(0);
    const CancellationSource source;
    source.CancelAfter(500);
    const Task<> slow = Delay(1000, CancellationSource(source.Token()).Token());
    const Task<std::size_t> winner = WhenAny(slow, Delay(250));
    program.StepSeconds(0.25);
    EXPECT_EQ(winner.Result(), 1u);
    EXPECT_FALSE(slow.IsDone());
    program.StepSeconds(0.25);
    EXPECT_TRUE(slow.IsCancelled());
}

} // namespace
