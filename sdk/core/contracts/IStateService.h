/*
 * Declares an abstract state machine: the service enters, switches, reloads and exits states, and
 * reports on them through callbacks and events. States are requested by identifier or class and
 * come back as shared handles, while transition definitions tell how one state gives way to
 * another. Events on a state concern that state alone; those on the service follow the active
 * state and the progress of the whole operation.
 */
#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::States {

// Default must stay first: the service's methods use `{}` for this parameter, which gives the
// enumerator with value zero.
enum class LoadingWindowBehaviour { Default, ForceShow, ForceDontShow };

// Names its two states by identifier and not by handle, so a definition keeps no state alive.
class ITransitionDefinition {
public:
    virtual ~ITransitionDefinition() = default;
    virtual std::string Identifier() const = 0;
    virtual std::string OriginStateIdentifier() const = 0;
    virtual std::string TargetStateIdentifier() const = 0;
    virtual bool UnloadOriginState() const = 0;
    virtual bool ShowLoadingWindow() const = 0;
    virtual bool AutomaticallyHideLoadingWindow() const = 0;
    virtual bool ReleaseScenesBeforeLoadingNewState() const = 0;
};

class IState {
public:
    virtual ~IState() = default;
    virtual std::string Identifier() const = 0;
    [[deprecated("Key is obsolete. Use Identifier instead.")]] std::string Key() const { return Identifier(); }
    // Pointers leave room for a state without a default transition, so test for null before use.
    virtual const ITransitionDefinition* DefaultTransitionDefinitionAsOrigin() const = 0;
    virtual const ITransitionDefinition* DefaultTransitionDefinitionAsTarget() const = 0;

    // These four carry no argument, so a handler shared by several states cannot tell which one
    // raised them; the next four pass the state.
    Event<> Created, Destroyed, Loaded, Unloaded;
    Event<Ref<IState>> Entered, Exited, Activated, Deactivated;
};

class ISubState : public IState {
public:
    virtual void Leave() = 0;
    virtual void Abort() = 0;
    virtual void Aborted() = 0;
    virtual void WillTerminate(Ref<IState> expropriation) = 0;

    Event<Ref<ISubState>> WillLeave, WillAbort;
};

/// The previous active state, then the current one.
using StateSwitchAction = Event<Ref<IState>, Ref<IState>>;
/// A state's identifier, or its class.
using StateName = std::variant<std::string, const Type*>;

class IStateService : public virtual IAsyncCoreService {
public:
    virtual Ref<IState> Active() const = 0;
    virtual Ref<IState> CurrentState() const = 0;
    virtual std::vector<Ref<IState>> StateStack() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsShuttingDown() const = 0;
    virtual bool IsSwitchingState() const = 0;
    virtual float Progress() const = 0;

    virtual void StartUp() = 0;
    [[deprecated("Run is obsolete. Use StartUp instead.")]] void Run() { StartUp(); }
    virtual void ShutDown(Callback<> finished) = 0;
    // Differs from the current method only in the case of one letter. The callback is taken by
    // value and moved on, which spares a copy.
    [[deprecated("Shutdown is obsolete. Use ShutDown (capital D) instead.")]] void Shutdown(Callback<> finished) {
        ShutDown(std::move(finished));
    }
    virtual void EnterState(const StateName& state, Callback<Ref<IState>> entered = {},
                            LoadingWindowBehaviour loadingWindow = {}) = 0;
    virtual void SwitchState(const StateName& state, Callback<Ref<IState>> entered = {},
                             LoadingWindowBehaviour loadingWindow = {}) = 0;
    // The optional arguments stand the other way round from EnterState: the window behaviour comes
    // first here and the callback first there, as in EnterState(name, {}, ForceShow).
    virtual void ReloadCurrentState(LoadingWindowBehaviour loadingWindow = {}, Callback<Ref<IState>> entered = {}) = 0;
    virtual void ExitCurrentState() = 0;
    // Takes an identifier or a live state, whereas StateName pairs the identifier with a class.
    virtual void ExitState(const std::variant<std::string, Ref<IState>>& state) = 0;
    virtual void ProcessBackRequest() = 0;

    // Sub-states are no longer supported; these remain for implementations written against them.
    [[deprecated("The functionality of substates was removed and it's no longer supported. Use EnterState "
                 "instead.")]] virtual void
    EnterSubstate(const StateName& state, Callback<Ref<ISubState>> left = {}) = 0;
    [[deprecated("The functionality of substates was removed and it's no longer supported. Use ExitState "
                 "instead.")]] virtual void
    UnloadSubstate(const std::variant<std::string, Ref<ISubState>>& state) = 0;

    Event<> StartSucceeded, StartFailed;
    StateSwitchAction ActiveStateWillChange, ActiveStateChanged;
    Event<> ScenesWereUpdated, StateWasLoaded, OperationCompleted;
    Event<float> ProgressChangedTo;
};

// Adds no members. The virtual base means a class that reaches IStateService by several paths
// still has one set of its events.
class IStateModule : public virtual IStateService {};

} // namespace Halvern::States
