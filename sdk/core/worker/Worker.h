#pragma once

#include "sdk/core/Core.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/utility/ManagedQueue.h"
#include "sdk/core/utility/Semaphore.h"

namespace Halvern::Worker {

/// A piece of work that may take any number of frames.
class Task {
public:
    enum class State { Idle, Running, Succeded, Failed, Aborted };

    virtual ~Task() = default;
    State CurrentState() const { return state; }
    bool IsFinished() const { return state > State::Running; }

    /// An override starts the work, and later calls Success or Fail.
    virtual void Execute() { state = State::Running; }
    virtual void Abort() { state = State::Aborted; }
    /// Asked when its turn comes; one that is not valid is aborted.
    virtual bool IsValidTask() const { return true; }
    /// Whether it undoes the task just before it.
    virtual bool WouldCancel(const Task& other) const = 0;
    virtual bool IsTheSameAs(const Task& other) const = 0;

protected:
    void Success() { state = State::Succeded; }
    void Fail() { state = State::Failed; }

private:
    State state = State::Idle;
};

/// Runs tasks one at a time, in order, on the frame host. Waiting tasks that would come to nothing are dropped.
template <std::derived_from<Task> T>
class Worker : public base::Tracked {
public:
    using TaskPtr = std::shared_ptr<T>;

    /// Those that wait.
    const std::list<TaskPtr>& Tasks() const { return queue.List(); }
    const TaskPtr& CurrentTask() const { return current; }

    /// False when that work is being done or that task waits already.
    bool RegisterTask(TaskPtr task) {
        if (current && queue.Count() == 0 && current->IsTheSameAs(*task))
            return false;
        if (queue.Contains(task)) {
            Log::Error("Task already registered!");
            return false;
        }
        queue.Enqueue(std::move(task));
        TryRunTasks();
        return true;
    }
    void RemoveTask(const std::function<bool(const TaskPtr&)>& predicate) { queue.RemoveAllMatching(predicate); }
    void ClearTasks() { queue.Clear(); }

    /// A lock pauses the worker between two tasks.
    void Lock() { lock.Raise(); }
    void Unlock() {
        lock.Release();
        TryRunTasks();
    }
    bool IsLocked() const { return lock.IsLocked(); }
    int LockDepth() const { return lock.Value(); }

private:
    void TryRunTasks() {
        if (IsLocked() || isStarting || routine.IsRunning() || !Core::FrameHost())
            return;
        // The first step runs inside the call, before there is a handle, and may register further tasks.
        isStarting = true;
        routine = Core::FrameHost()->StartRoutine([this] { return Process(); });
        isStarting = false;
    }

    Routine Process() {
        while (queue.Count() > 0) {
            co_await base::Until([this] { return !IsLocked(); });
            DropCancellingPairs();
            CollapseRuns();
            if (queue.Count() == 0)
                break;
            current = queue.Dequeue();
            if (current->IsValidTask()) {
                current->Execute();
                co_await base::Until([this] { return current->IsFinished(); });
            } else {
                current->Abort();
            }
            current = nullptr;
        }
    }

    void DropCancellingPairs() {
        DropPairsWhere(1, [](const T& first, const T& next) { return next.WouldCancel(first); });
    }
    /// Of A, B, A only the last A stays.
    void CollapseRuns() {
        DropPairsWhere(2, [](const T& first, const T& third) { return third.IsTheSameAs(first); });
    }

    /// Drops a task and its successor wherever it matches the one that far behind it, starting over each time.
    void DropPairsWhere(int distance, bool (*matches)(const T&, const T&)) {
        std::list<TaskPtr>& tasks = queue.List();
        for (auto first = tasks.begin(); std::distance(first, tasks.end()) > distance;) {
            if (matches(**first, **std::next(first, distance))) {
                tasks.erase(first, std::next(first, 2));
                first = tasks.begin();
            } else {
                ++first;
            }
        }
    }

    Semaphore lock;
    ManagedQueue<TaskPtr> queue;
    TaskPtr current;
    Routine routine;
    bool isStarting = false;
};

} // namespace Halvern::Worker
