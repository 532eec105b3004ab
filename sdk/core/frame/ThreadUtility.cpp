/*
 * Carries callbacks from other threads to the main thread, and runs functions on threads of their
 * own. ExecuteOnMainThread pushes on to a lock-free chain, which InvokeAwaitingCallbacks empties
 * in one step before it runs the callbacks. A threaded run passes through Announce, which turns
 * down a null function, then Attempt, which catches exceptions, and Conclude, which logs the
 * result and calls `finished`.
 */
#include "sdk/core/frame/ThreadUtility.h"

#include "base/ProcessState.h"
#include "sdk/core/logging/Log.h"

#include <thread>

namespace Halvern::inline Utility {
namespace {

/// Any thread pushes; the main thread takes everything at once.
class CallbackChain {
public:
    // Frees callbacks that are still queued without running them.
    ~CallbackChain() { TakeAll(); }

    void Push(Callback<> callback) {
        auto* link = new Link{std::move(callback), newest.load()};
        // When another thread pushes first, the failed exchange writes the new head into
        // link->older. The loop therefore needs no body: the next try already has the right
        // predecessor.
        while (!newest.compare_exchange_weak(link->older, link)) {
        }
    }

    /// Oldest first.
    std::vector<Callback<>> TakeAll() {
        std::vector<Callback<>> callbacks;
        // The exchange detaches the whole chain, so no two callers get the same link. reset reads
        // link->older before it frees the link.
        for (std::unique_ptr<Link> link(newest.exchange(nullptr)); link; link.reset(link->older))
            callbacks.push_back(std::move(link->callback));
        // Pushing A, B, C links them as C, B, A, so the collected list is turned round to restore
        // the order.
        std::ranges::reverse(callbacks);
        return callbacks;
    }

private:
    struct Link {
        Callback<> callback;
        Link* older;
    };

    std::atomic<Link*> newest = nullptr;
};

struct State {
    std::atomic<std::thread::id> mainThreadId;
    // Not atomic: ExecuteOnMainThread reads it only after the main-thread check, so the pump that
    // writes it belongs on the main thread too.
    bool wasDispatched = false;
    CallbackChain awaitingCallbacks;
};
base::ProcessState<State> state;

bool Announce(const std::string& name, bool hasTarget) {
    if (hasTarget)
        Log::InfoFormat("[Thread / {0}] Started", name);
    else
        Log::Error("Target method passed to the thread is null");
    return hasTarget;
}

void Conclude(const std::string& name, const std::exception_ptr& error, bool cancelled, const Callback<>& finished) {
    // Cancellation takes precedence: a task that reports both is logged as cancelled, without the
    // error.
    if (error && !cancelled)
        Log::ErrorFormat("Exception while executing thread:\n{0}", error);
    Log::InfoFormat("[Thread / {0}] Result: {1}", name,
                    cancelled ? "Async task cancelled."
                    : error   ? "Unexpected error"
                              : "Success");
    finished();
}

// Returns the exception as a value, null for success, so that Conclude still runs and calls
// `finished` after a failure.
std::exception_ptr Attempt(const std::function<void()>& function) {
    try {
        function();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

} // namespace

void ThreadUtility::SetMainThreadId() {
    state->mainThreadId = std::this_thread::get_id();
}

bool ThreadUtility::IsMainThread() {
    // A default-constructed id equals that of no running thread, so before SetMainThreadId even
    // the main thread's callbacks are queued.
    return state->mainThreadId.load() == std::this_thread::get_id();
}

void ThreadUtility::ExecuteOnMainThread(Callback<> callback) {
    if (!callback)
        return;
    if (!IsMainThread())
        return state->awaitingCallbacks.Push(std::move(callback));
    if (!state->wasDispatched) {
        Log::Warning("The main thread dispatcher was never called. Invoke ThreadUtility::InvokeAwaitingCallbacks or "
                     "install the frame host service.");
    }
    // Called directly, so an exception reaches the caller here, whereas the pump logs it.
    callback();
}

void ThreadUtility::InvokeAwaitingCallbacks() {
    state->wasDispatched = true;
    // The chain is taken before the first call. A callback queued during the loop waits for the
    // next pump, so one that queues itself again cannot keep the loop going.
    for (const Callback<>& callback : state->awaitingCallbacks.TakeAll())
        base::CallAndLog(callback);
}

void ThreadUtility::RunMethodInThread(std::string name, std::function<void()> targetMethod, Callback<> finished) {
    base::StartThread([=] {
        if (Announce(name, targetMethod != nullptr))
            Conclude(name, Attempt(targetMethod), false, finished);
    });
}

void ThreadUtility::RunMethodInThreadAsync(std::string name, std::function<Task<>()> targetMethod,
                                           Callback<> finished) {
    base::StartThread([=] {
        if (!Announce(name, targetMethod != nullptr))
            return;
        Task<> task;
        if (const std::exception_ptr error = Attempt([&] { task = targetMethod(); }))
            return Conclude(name, error, false, finished);
        // Everything is captured by value because this thread's function returns before the task
        // is done.
        base::PostToMainThread(
            [=] { task.WhenDone([=] { Conclude(name, task.Failure(), task.IsCancelled(), finished); }); });
    });
}

} // namespace Halvern::inline Utility
