/*
 * Keeps the list of coroutines that wait for a condition and goes through it once per ResumeWaits.
 * Each co_await of a Wait adds an entry with the current frame number; an entry leaves the list
 * when its condition holds, its check throws or its coroutine is gone or orphaned. Delay builds a
 * task on the same list.
 */
#include "base/Wait.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/ProcessState.h"

#include <utility>

namespace base {
namespace {

// Sixty frames of a sixtieth of a second may add up to a hair less than one.
constexpr double Tolerance = 1e-5;

struct Waiting {
    std::shared_ptr<detail::TaskState> waiter;
    std::function<bool()> isOver;
    std::int64_t frame;
};
ProcessState<std::vector<Waiting>> waiting;

bool ShouldResume(const Waiting& wait) {
    // Tested before the condition, which may refer to things that died with the coroutine. Resume
    // then abandons an orphan and ignores a coroutine that has ended.
    if (!wait.waiter->HasCoroutine() || wait.waiter->IsOrphaned())
        return true;
    try {
        return wait.frame < Clock::Frame() && wait.isOver();
    } catch (...) {
        LogException(std::current_exception());
        // Makes the Resume that follows abandon the coroutine, so its awaiters see it as
        // cancelled.
        wait.waiter->Stop();
        return true;
    }
}

Routine CompleteAfter(double seconds, CompletionSource<> source) {
    const double end = Clock::RealTime() + seconds - Tolerance;
    // The references point into this coroutine's own frame, so they hold for as long as
    // ShouldResume may call the condition. A cancelled source ends the wait early.
    const Wait due([&] { return Clock::RealTime() >= end || source.GetTask().IsDone(); }, false);
    co_await due;
    source.SetResult();
}

} // namespace

void Wait::Enqueue(std::shared_ptr<detail::TaskState> waiter) const {
    waiting->push_back({std::move(waiter), isOver, Clock::Frame()});
}

Wait NextFrame() {
    return {[] { return true; }, false};
}

Wait Seconds(float seconds) {
    // The end is fixed when the Wait is made, not when it is awaited.
    return {[end = Clock::Time() + seconds - Tolerance] { return Clock::Time() >= end; }, false};
}

Wait RealSeconds(double seconds) {
    return {[end = Clock::RealTime() + seconds - Tolerance] { return Clock::RealTime() >= end; }, false};
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition), true};
}

Task<> Delay(double milliseconds, const CancellationToken& token) {
    CompletionSource<> source;
    token.WhenCancelled([source] { source.Cancel(); });
    CompleteAfter(milliseconds / 1000, source);
    return source.GetTask();
}

void ResumeWaits() {
    // Resumed coroutines may wait again; those entries go into the fresh list and are not looked
    // at in this pass.
    std::vector<Waiting> batch = std::exchange(*waiting, {});
    for (Waiting& wait : batch) {
        if (ShouldResume(wait))
            std::exchange(wait.waiter, nullptr)->Resume();
    }
    std::erase_if(batch, [](const Waiting& wait) { return !wait.waiter; });
    // New waits go behind the older ones, which keeps the order of waiting.
    batch.insert(batch.end(), std::make_move_iterator(waiting->begin()), std::make_move_iterator(waiting->end()));
    *waiting = std::move(batch);
    EndOrphanedCoroutines();
}

} // namespace base
