#pragma once

#include "base/TaskState.h"

namespace base {

/// A coroutine that plays out over frames. Calling it starts it: it runs at once up to its first wait. Keep the handle
/// only to stop it or to ask whether it still runs. An error ends it and is logged.
///
/// A member routine of a component ends when the component is destroyed, its object is deactivated or StopRoutines is
/// called; that of any other Tracked class ends with the object. `co_await Other()` nests: the two end together.
class Routine {
public:
    struct promise_type : detail::Promise {
        promise_type();
        template <class Owner, class... Rest>
        explicit promise_type(const Owner& owner, const Rest&...) : promise_type() {
            if constexpr (requires { owner.RoutineLife(); })
                state->SetOwner(owner.RoutineLife());
            else
                BelongTo(owner);
        }
        Routine get_return_object();
        void return_void() {}
        void unhandled_exception();
    };

    struct Awaiter {
        bool await_ready() const { return !routine || routine->Status() != TaskStatus::Pending; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) const {
            if (nested)
                routine->SetParent(waiter.promise().state);
            routine->ResumeWhenDone(waiter.promise().state);
        }
        void await_resume() const;

        std::shared_ptr<detail::TaskState> routine;
        bool nested;
    };

    bool IsRunning() const;
    /// It is not resumed again. Harmless when it has ended or never began.
    void Stop();

    Awaiter operator co_await() && { return {state, true}; }
    Awaiter operator co_await() const& { return {state, false}; }

private:
    std::shared_ptr<detail::TaskState> state;
};

} // namespace base
