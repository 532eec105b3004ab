/*
 * Declares the service that offers frame events, delayed calls and routines, and the component
 * that drives it from a scene object. The service creates the component when it is initialised and
 * destroys its object when it is deinitialised or destructed. The component refers back to the
 * service by its interface only.
 */
#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/frame/IFrameHostService.h"

namespace Halvern::Engine {

/// Passes the engine's callbacks on to the service's events, and runs the main-thread pump after each Frame.
class FrameHostComponent : public engine::Component {
public:
    explicit FrameHostComponent(Ref<IFrameHostService> service) : service(service) {}

    Routine HostRoutine(Routine routine, Callback<> onFinished);

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPauseChanged(bool paused) override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override;
    void OnDisabled() override;

    Ref<IFrameHostService> service;
};

class FrameHostService : public CoreService, public FrameHost {
public:
    FrameHostService();
    ~FrameHostService() override;

    void InvokeAfter(Callback<> callback, float seconds) override;
    void InvokeAfterRealtime(Callback<> callback, float seconds) override;
    void CancelInvokeAfter(const Callback<>& callback) override;
    Routine StartRoutine(const std::function<Routine()>& start, Callback<> onFinished = {}) override;
    void StopRoutine(Routine routine) override { routine.Stop(); }

private:
    void OnInitialize() override;
    void OnDeinitialize() override { DestroyHost(); }
    void DestroyHost();
    void Schedule(const Callback<>& callback, float seconds, float (*deltaTime)());

    // Empty before OnInitialize and after DestroyHost. StartRoutine returns an empty routine in
    // that state.
    Ref<FrameHostComponent> behaviour;
    // Keyed by callback, so a delayed call is cancelled by passing an equal callback and not a
    // handle.
    OrderedMap<Callback<>, Routine> invokeAfterCallbackMap;
};

} // namespace Halvern::Engine
