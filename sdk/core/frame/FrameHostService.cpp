/*
 * Links services to the engine's frame callbacks through one scene object. OnInitialize creates
 * the object with a FrameHostComponent, which raises the service's events, and DestroyHost takes
 * it down. Delayed calls are routines on that component: Schedule starts a waiter and records it
 * under its callback, where CancelInvokeAfter finds it.
 */
#include "sdk/core/frame/FrameHostService.h"

#include "sdk/core/frame/ThreadUtility.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Engine {
namespace {

// Adds up each frame's share of the wait: for 1 second at 0.25 seconds a frame, progress reaches 1
// in the fourth pass. The yield comes before the test, so a wait of zero or less still takes a
// frame. Schedule depends on that, as it records the waiter only after starting it.
Routine WaitForFrameTime(float seconds, float (*deltaTime)()) {
    float progress = 0;
    do {
        progress += seconds > 0 ? deltaTime() / seconds : 1;
        co_await base::NextFrame();
    } while (progress < 1);
}

} // namespace

Routine FrameHostComponent::HostRoutine(Routine routine, Callback<> onFinished) {
    co_await std::move(routine);
    onFinished();
}

void FrameHostComponent::OnUpdate() {
    if (service)
        service->Frame();
    // Stands outside the test, so queued callbacks run even when there is no service.
    ThreadUtility::InvokeAwaitingCallbacks();
}

void FrameHostComponent::OnLateUpdate() {
    if (service)
        service->LateFrame();
}

void FrameHostComponent::OnPauseChanged(bool paused) {
    if (service)
        service->ApplicationPause(paused);
}

void FrameHostComponent::OnFocusChanged(bool focused) {
    if (service)
        service->ApplicationFocus(focused);
}

void FrameHostComponent::OnQuit() {
    if (service)
        service->ApplicationQuit();
}

void FrameHostComponent::OnDisabled() {
    if (service)
        service->Disable();
}

FrameHostService::FrameHostService() {
    // Runs what is already queued and marks the dispatcher as called, so ExecuteOnMainThread does
    // not warn before the first frame.
    ThreadUtility::InvokeAwaitingCallbacks();
}

// A start-up that failed drops its services without stopping them.
FrameHostService::~FrameHostService() {
    DestroyHost();
}

void FrameHostService::OnInitialize() {
    const Ref<engine::SceneObject> host = engine::SceneObject::Create("Frame Host");
    host->KeepAcrossScenes();
    behaviour = host->Add<FrameHostComponent>(this);
}

void FrameHostService::DestroyHost() {
    // Emptying the member first makes a second call do nothing, as when the destructor follows
    // OnDeinitialize. Code that runs during the teardown also finds no host in StartRoutine.
    if (const auto host = std::exchange(behaviour, nullptr)) {
        host->StopRoutines();
        host->SetEnabled(false);
        host->Object().Destroy();
    }
}

Routine FrameHostService::StartRoutine(const std::function<Routine()>& start, Callback<> onFinished) {
    if (!behaviour)
        return {};
    Routine routine = start();
    // `start` is the caller's code and may have taken the host down, so the host is tested again
    // and the new routine stopped if it is gone.
    if (behaviour)
        return behaviour->HostRoutine(routine, std::move(onFinished));
    routine.Stop();
    return {};
}

void FrameHostService::InvokeAfter(Callback<> callback, float seconds) {
    Schedule(callback, seconds, &base::Clock::DeltaTime);
}

void FrameHostService::InvokeAfterRealtime(Callback<> callback, float seconds) {
    Schedule(callback, seconds, &base::Clock::UnscaledDeltaTime);
}

void FrameHostService::Schedule(const Callback<>& callback, float seconds, float (*deltaTime)()) {
    if (!callback)
        return;
    const Routine waiter =
        StartRoutine([=] { return WaitForFrameTime(seconds, deltaTime); }, {this, [this, callback] {
                                                                                // Removed before the call so that the callback can
                                                                                // schedule itself again. Removing it afterwards
                                                                                // would erase the new entry.
                                                                                invokeAfterCallbackMap.Remove(callback);
                                                                                callback();
                                                                            }});
    invokeAfterCallbackMap[callback] = waiter;
}

void FrameHostService::CancelInvokeAfter(const Callback<>& callback) {
    // The entry is gone once the callback has run, so a late cancel only logs a warning.
    Routine* waiter = invokeAfterCallbackMap.Find(callback);
    if (!waiter)
        return Log::Warning("Could not find delegate. Impossible to cancel invokation.");
    waiter->Stop();
    invokeAfterCallbackMap.Remove(callback);
}

} // namespace Halvern::Engine
