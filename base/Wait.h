#pragma once

#include "base/Cancellation.h"
#include "base/Routine.h"

namespace base {

/// Something for a routine or task to `co_await`: a condition that is looked at once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    /// With mayPass, a condition that holds already does not suspend at all.
    Wait(std::function<bool()> isOver, bool mayPass) : isOver(std::move(isOver)), mayPass(mayPass) {}

    bool await_ready() const { return mayPass && isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Enqueue(waiter.promise().state);
    }
    void await_resume() const {}

private:
    void Enqueue(std::shared_ptr<detail::TaskState> waiter) const;

    std::function<bool()> isOver;
    bool mayPass;
};

Wait NextFrame();
/// Game time, which stands still at time scale 0. At least one frame.
Wait Seconds(float seconds);
/// Real time. At least one frame.
Wait RealSeconds(double seconds);
/// Goes straight on when the condition holds already.
Wait Until(std::function<bool()> condition);

/// A task that ends after that much real time, or as cancelled as soon as the token is.
Task<> Delay(double milliseconds, const CancellationToken& token = {});

/// Resumes the coroutines whose wait is over, in the order they began waiting. The frame loop calls it.
void ResumeWaits();

} // namespace base
