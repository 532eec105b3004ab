#pragma once

#include "base/Errors.h"
#include "base/MainThread.h"
#include "base/TaskState.h"

#include <optional>
#include <type_traits>
#include <variant>

namespace base {

/// What every task can tell, whatever its result. Copies share the one task; an empty task counts as succeeded.
class AnyTask {
public:
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }
    /// False for a task that was never given any work.
    bool IsSet() const { return state != nullptr; }
    /// The error it ended with. Asking counts as handling it.
    std::exception_ptr Failure() const { return state ? state->TakeError() : nullptr; }

    /// Calls the function on the main thread when the task is done, at once if it is already.
    void WhenDone(std::function<void()> function) const;

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        state->ResumeWhenDone(waiter.promise().state);
    }

protected:
    TaskStatus Status() const { return state ? state->Status() : TaskStatus::Succeeded; }
    void ThrowUnlessSucceeded() const;

    std::shared_ptr<detail::TaskState> state;
};

namespace detail {

template <class T>
struct ResultState : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

template <class T>
struct ReturningPromise : Promise {
    ReturningPromise() : Promise(std::make_shared<ResultState<T>>()) {}
    void return_value(T value) { static_cast<ResultState<T>&>(*state).result = std::move(value); }
};

template <>
struct ReturningPromise<void> : Promise {
    ReturningPromise() : Promise(std::make_shared<ResultState<void>>()) {}
    void return_void() {}
};

} // namespace detail

/// Work that ends later. As a coroutine it runs at once up to its first wait and resumes on the main thread. It goes on
/// when nobody keeps it, and an error that nobody looks at is logged. Any number of coroutines may await it.
///
/// A member coroutine of a Tracked class is never resumed once the object is gone; it then counts as cancelled.
/// Take arguments by value, and never write a coroutine as a capturing lambda.
template <class T = void>
class Task : public AnyTask {
public:
    struct promise_type : detail::ReturningPromise<T> {
        promise_type() = default;
        template <class Owner, class... Rest>
        explicit promise_type(const Owner& owner, const Rest&...) {
            this->BelongTo(owner);
        }
        Task get_return_object() {
            this->state->Attach(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState> shared) { state = std::move(shared); }

    /// The result of a task that is done. Throws what it failed with.
    T Result() const {
        ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return state ? static_cast<detail::ResultState<T>&>(*state).result.value() : std::optional<T>().value();
    }

    T await_resume() const { return Result(); }
};

/// Ends a task by hand, from any thread. Only the first outcome counts; each setter tells whether it was the first.
/// On the main thread the awaiters resume inside the call. Copies share the one task.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }

    template <class... Value>
    bool SetResult(Value&&... value) const {
        if (!state->Claim())
            return false;
        state->result.emplace(std::forward<Value>(value)...);
        detail::TaskState::Finish(state, nullptr);
        return true;
    }

    bool SetError(std::exception_ptr error) const {
        if (!state->Claim())
            return false;
        detail::TaskState::Finish(state, std::move(error));
        return true;
    }

    bool Cancel() const { return SetError(std::make_exception_ptr(CancelledError())); }

private:
    std::shared_ptr<detail::ResultState<T>> state = std::make_shared<detail::ResultState<T>>();
};

/// A task that has succeeded already.
template <class T>
Task<T> CompletedTask(T value) {
    CompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

/// Gives the index of the first task to be done, however it ended. The others go on.
Task<std::size_t> WhenAnyOf(const std::vector<AnyTask>& tasks);
/// Ends when all are done, with the first error among them.
Task<> WhenAllOf(std::vector<AnyTask> tasks);

template <class... Tasks>
Task<std::size_t> WhenAny(const Tasks&... tasks) {
    return WhenAnyOf({tasks...});
}

/// Runs the function on another thread.
template <class Function, class T = std::invoke_result_t<Function>>
Task<T> RunInBackground(Function function) {
    CompletionSource<T> source;
    StartThread([source, function = std::move(function)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                function();
                source.SetResult();
            } else {
                source.SetResult(function());
            }
        } catch (...) {
            source.SetError(std::current_exception());
        }
    });
    return source.GetTask();
}

} // namespace base
