#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::Engine {

/// Gives services, which have no scene object, the engine's callbacks, delayed calls and routines. Main thread only.
class IFrameHostService : public virtual ICoreService {
public:
    /// After that many seconds of game time, counting the current frame.
    virtual void InvokeAfter(Callback<> callback, float seconds) = 0;
    /// The same in frame time that goes on while the game is paused.
    virtual void InvokeAfterRealtime(Callback<> callback, float seconds) = 0;
    /// Cancels the latest delayed call of an equal callback.
    virtual void CancelInvokeAfter(const Callback<>& callback) = 0;

    /// Calls `start` and ties its routine to the host: `StartRoutine([this] { return Poll(); })`. Without a host
    /// nothing starts. `onFinished` is called only when the routine runs to its end.
    virtual Routine StartRoutine(const std::function<Routine()>& start, Callback<> onFinished = {}) = 0;
    virtual void StopRoutine(Routine routine) = 0;

    Event<> Frame;
    Event<> LateFrame;
    Event<bool> ApplicationPause;
    Event<bool> ApplicationFocus;
    Event<> ApplicationQuit;
    Event<> Disable;
};

class FrameHost : public virtual IFrameHostService {};
class IFrameHostModule : public virtual IFrameHostService {};

} // namespace Halvern::Engine
