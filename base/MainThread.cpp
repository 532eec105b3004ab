#include "base/MainThread.h"

#include "base/Log.h"
#include "base/ProcessState.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace base {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();

struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};
ProcessState<Posted> posted;

struct Threads {
    std::mutex mutex;
    std::vector<std::future<void>> running;
};
ProcessState<Threads> threads;

// Not a ProcessState: the count belongs to the BackgroundWork objects, which other state may hold during a reset.
struct Busy {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

Busy& TheBusy() {
    static auto& busy = *new Busy;
    return busy;
}

} // namespace

bool IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void PostToMainThread(std::function<void()> work) {
    std::lock_guard lock(posted->mutex);
    posted->work.push_back(std::move(work));
}

void RunPostedWork() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(posted->mutex);
        batch.swap(posted->work);
    }
    for (auto& work : batch)
        CallAndLog(work);
}

BackgroundWork::BackgroundWork() {
    std::lock_guard lock(TheBusy().mutex);
    ++TheBusy().count;
}

BackgroundWork::~BackgroundWork() {
    std::lock_guard lock(TheBusy().mutex);
    if (--TheBusy().count == 0)
        TheBusy().changed.notify_all();
}

bool BackgroundWork::WaitForAll(double seconds) {
    Busy& busy = TheBusy();
    std::unique_lock lock(busy.mutex);
    return busy.changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return busy.count == 0; });
}

void StartThread(std::function<void()> work) {
    auto run = [work = std::move(work), busy = std::make_unique<BackgroundWork>()]() mutable {
        CallAndLog(std::exchange(work, nullptr));
        busy.reset();
    };
    std::lock_guard lock(threads->mutex);
    std::erase_if(threads->running,
                  [](auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    threads->running.push_back(std::async(std::launch::async, std::move(run)));
}

void JoinThreads() {
    for (;;) {
        std::vector<std::future<void>> joining;
        {
            std::lock_guard lock(threads->mutex);
            joining.swap(threads->running);
        }
        if (joining.empty())
            return;
    }
}

} // namespace base
