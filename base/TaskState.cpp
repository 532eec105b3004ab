/*
 * Drives a coroutine's shared state from its start to its one outcome. Attach registers the frame,
 * Resume continues or abandons it, and Finish stores the outcome and then runs whatever waited for
 * it. The mutex guards the change of status against waiters being added from other threads. Frames
 * are freed before their awaiters hear of the end.
 */
#include "base/TaskState.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "base/ProcessState.h"

#include <utility>

namespace base {
namespace {

using detail::TaskState;

struct Coroutines {
    ~Coroutines() { Drop(); }
    void Drop() {
        // The list is emptied first, since destructors run by FreeCoroutine could begin or free
        // other coroutines.
        for (const auto& weak : std::exchange(begun, {})) {
            if (const auto task = weak.lock())
                task->FreeCoroutine();
        }
    }

    std::vector<std::weak_ptr<TaskState>> begun;
};
ProcessState<Coroutines> coroutines;

void Abandon(const std::shared_ptr<TaskState>& task) {
    task->FreeCoroutine();
    TaskState::Finish(task, std::make_exception_ptr(CancelledError()));
}

} // namespace

void EndOrphanedCoroutines() {
    auto& begun = coroutines->begun;
    // Abandon can run continuations that begin coroutines and so grow the list. An index survives
    // that where an iterator would not.
    for (std::size_t index = 0; index < begun.size(); ++index) {
        if (const auto task = begun[index].lock(); task && task->HasCoroutine() && task->IsOrphaned())
            Abandon(task);
    }
    std::erase_if(begun, [](const auto& weak) {
        const auto task = weak.lock();
        return !task || !task->HasCoroutine();
    });
}

void DropAllCoroutines() {
    coroutines->Drop();
}

namespace detail {

// The error must not be null; Finish tests for that first.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

TaskState::~TaskState() {
    if (status == TaskStatus::Faulted && !errorSeen)
        LogException(error);
}

std::exception_ptr TaskState::TakeError() {
    if (status == TaskStatus::Pending)
        return nullptr;
    // Set only once the task is done, so asking too early does not keep a later error out of the
    // log.
    errorSeen = true;
    return error;
}

void TaskState::Finish(std::shared_ptr<TaskState> task, std::exception_ptr error) {
    std::vector<std::function<void()>> waiting;
    {
        std::lock_guard lock(task->mutex);
        task->error = error;
        task->status = !error                  ? TaskStatus::Succeeded
                       : IsCancellation(error) ? TaskStatus::Cancelled
                                               : TaskStatus::Faulted;
        // Taken out under the lock but called after it, because a continuation may come back to
        // this task and the mutex is not recursive.
        waiting.swap(task->continuations);
    }
    for (auto& continuation : waiting) {
        if (IsMainThread())
            CallAndLog(continuation);
        else
            PostToMainThread(std::move(continuation));
    }
}

void TaskState::WhenDone(std::function<void()> function) {
    {
        std::lock_guard lock(mutex);
        if (status == TaskStatus::Pending) {
            continuations.push_back(std::move(function));
            return;
        }
    }
    function();
}

void TaskState::ResumeWhenDone(std::shared_ptr<TaskState> waiter) {
    auto resume = [waiter = std::move(waiter)] { waiter->Resume(); };
    std::lock_guard lock(mutex);
    if (status == TaskStatus::Pending)
        continuations.push_back(std::move(resume));
    else
        PostToMainThread(std::move(resume)); // Another thread finished it while the waiter was suspending.
}

void TaskState::Attach(std::coroutine_handle<> coroutine) {
    frame = coroutine;
    // Weak, so that the list does not keep finished tasks alive.
    coroutines->begun.push_back(weak_from_this());
}

bool TaskState::IsOrphaned() const {
    const auto above = parent.lock();
    // Looks up the whole chain: if A awaits B and B awaits C, stopping A orphans C too.
    return stopped || (owner.IsSet() && !owner.IsAlive()) || (above && above->IsOrphaned());
}

void TaskState::Resume() {
    if (!frame)
        return;
    // The frame's promise holds a reference to this state and may be destroyed below, so another
    // one is kept here.
    const auto self = shared_from_this();
    if (IsOrphaned())
        Abandon(self);
    else
        frame.resume();
}

void TaskState::FreeCoroutine() {
    if (!frame)
        return;
    // A frame destroyed before its end counts as stopped, which orphans the routines nested in it.
    stopped = stopped || !frame.done();
    // Cleared before destroying, so a nested call finds no frame to destroy twice.
    std::exchange(frame, nullptr).destroy();
}

void Promise::Final::await_suspend(std::coroutine_handle<>) const noexcept { // NOLINT(bugprone-exception-escape)
    // This awaiter lies in the frame that is about to go. After FreeCoroutine only the local
    // pointer may be used.
    const auto finished = task->shared_from_this();
    finished->FreeCoroutine();
    TaskState::Finish(finished, std::exchange(finished->escaped, nullptr));
}

} // namespace detail
} // namespace base
