#pragma once

#include "base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace base {

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

/// Frees the coroutines that were stopped or lost their owner, and tells those that await them.
/// Never call it from inside a coroutine.
void EndOrphanedCoroutines();

/// Frees every suspended coroutine without resuming any. For shutting down.
void DropAllCoroutines();

namespace detail {

/// What a task's handles, its coroutine and its awaiters share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    virtual ~TaskState();

    TaskStatus Status() const { return status; }
    std::exception_ptr TakeError();

    /// True for the one caller that may go on to Finish.
    bool Claim() { return !claimed.exchange(true); }
    static void Finish(std::shared_ptr<TaskState> task, std::exception_ptr error);
    void WhenDone(std::function<void()> function);
    void ResumeWhenDone(std::shared_ptr<TaskState> waiter);

    void Attach(std::coroutine_handle<> coroutine);
    void SetOwner(const Life& life) { owner = life; }
    /// The coroutine ends when this other one is stopped.
    void SetParent(const std::shared_ptr<TaskState>& task) { parent = task; }
    void Stop() { stopped = true; }
    bool IsOrphaned() const;
    bool HasCoroutine() const { return bool(frame); }
    void Resume();
    void FreeCoroutine();

    std::exception_ptr escaped; ///< What left the coroutine's body.

private:
    std::atomic<TaskStatus> status = TaskStatus::Pending;
    std::atomic<bool> claimed = false;
    std::atomic<bool> errorSeen = false;
    std::exception_ptr error;
    std::mutex mutex;
    std::vector<std::function<void()>> continuations;

    std::coroutine_handle<> frame;
    Life owner;
    std::weak_ptr<TaskState> parent;
    bool stopped = false;
};

struct Promise {
    struct Final : std::suspend_always {
        // The language wants it noexcept. Only a failed allocation could escape, and ending the program is right then.
        void await_suspend(std::coroutine_handle<>) const noexcept; // NOLINT(bugprone-exception-escape)
        TaskState* task;
    };

    explicit Promise(std::shared_ptr<TaskState> state) : state(std::move(state)) {}

    /// Ties a member coroutine to its object, which arrives as its first argument.
    template <class First>
    void BelongTo(const First& first) {
        if constexpr (std::derived_from<First, Tracked>)
            state->SetOwner(first.Lifetime());
    }

    std::suspend_never initial_suspend() const { return {}; }
    Final final_suspend() const noexcept { return {{}, state.get()}; }
    void unhandled_exception() { state->escaped = std::current_exception(); }

    std::shared_ptr<TaskState> state;
};

bool IsCancellation(const std::exception_ptr& error);

} // namespace detail
} // namespace base
