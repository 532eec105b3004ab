#include "base/Routine.h"

#include "base/Errors.h"
#include "base/Log.h"

namespace base {

Routine::promise_type::promise_type() : Promise(std::make_shared<detail::TaskState>()) {}

Routine Routine::promise_type::get_return_object() {
    state->Attach(std::coroutine_handle<promise_type>::from_promise(*this));
    Routine routine;
    routine.state = state;
    return routine;
}

void Routine::promise_type::unhandled_exception() {
    if (!detail::IsCancellation(std::current_exception()))
        LogException(std::current_exception());
    state->escaped = std::make_exception_ptr(CancelledError());
}

void Routine::Awaiter::await_resume() const {
    if (nested && routine && routine->Status() == TaskStatus::Cancelled)
        throw CancelledError();
}

bool Routine::IsRunning() const {
    return state && state->HasCoroutine() && !state->IsOrphaned();
}

void Routine::Stop() {
    if (state)
        state->Stop();
}

} // namespace base
