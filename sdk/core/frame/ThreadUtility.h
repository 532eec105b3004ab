#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::inline Utility {

/// How plug-ins and worker threads get their results to the main thread.
class ThreadUtility {
public:
    /// Until this is called, after the first scene has loaded, no thread counts as the main one.
    static void SetMainThreadId();
    static bool IsMainThread();

    /// Runs the callback at once on the main thread. From any other it is queued, without a lock, for the next pump.
    static void ExecuteOnMainThread(Callback<> callback);
    /// The pump: runs what is queued, in order, and logs what escapes. The frame host calls it every frame.
    static void InvokeAwaitingCallbacks();

    /// Runs the function on a thread of its own and logs how it ended. `finished` then runs on that thread.
    static void RunMethodInThread(std::string name, std::function<void()> targetMethod, Callback<> finished = {});
    /// The same for a function that gives a task. `finished` runs on the main thread once that is done.
    static void RunMethodInThreadAsync(std::string name, std::function<Task<>()> targetMethod,
                                       Callback<> finished = {});
};

} // namespace Halvern::inline Utility
