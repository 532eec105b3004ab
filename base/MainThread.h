#pragma once

#include <functional>

namespace base {

bool IsMainThread();

/// Queues the work for the next RunPostedWork, also when called on the main thread.
void PostToMainThread(std::function<void()> work);

/// Runs what has been posted so far, in order. Work posted meanwhile waits for the next call.
void RunPostedWork();

/// Held while another thread works on something whose result a later frame expects. A run on the fake clock waits for
/// all of these between frames, so results arrive in the same frame on every machine.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork();

    /// Blocks until none is held. False when the time, in wall-clock seconds, ran out first.
    static bool WaitForAll(double seconds);
};

/// Runs the work on a thread of its own, as BackgroundWork. What escapes it is logged.
void StartThread(std::function<void()> work);

/// Waits for every thread that StartThread began.
void JoinThreads();

} // namespace base
