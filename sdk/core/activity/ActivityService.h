/*
 * Declares the entry and exit service as a small state machine, in which callers, state service
 * events and plug-in touch events meet in one counter and a set of waiting flags, next to the
 * config node that names the state to enter.
 */
#pragma once

#include "sdk/core/activity/IActivityService.h"
#include "sdk/core/config/ConfigNode.h"
#include "sdk/core/contracts/IStateService.h"
#include "sdk/core/utility/Semaphore.h"

namespace Halvern {

class ActivityConfig : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "activityConfig";

    static void Describe(base::TypeBuilder<ActivityConfig>& type);
    std::string Key() const override { return ConfigKey; }

    // Compared with the state's Identifier. When it is empty, no state is entered and an error is
    // logged.
    std::string activityStateKey = "activity";
};

/// Works with whichever of the state, UI and plug-ins services exist.
class ActivityService : public AsyncCoreService, public IActivityService {
public:
    bool IsEntered() const override { return entered.IsLocked(); }
    void Enter(bool withTransition = true, Callback<bool> callback = {}) override;
    void Exit(bool withTransition = true, Callback<bool> callback = {}) override;

private:
    using StateRef = Ref<States::IState>;

    void OnInitialize(Callback<bool> finished) override;
    void OnDeinitialize(Callback<> finished) override;
    // Plug-ins count like other callers, so a touch lock and an Enter from elsewhere each need
    // their own release.
    void OnTouchesDisabled() { Enter(); }
    void OnTouchesEnabled() { Exit(); }

    void EnterActivityState();
    void EnterState();
    void OnStateMachineStarted();
    void OnActiveStateChanged(StateRef previous, StateRef current);
    void OnActivityStateBecameActive(StateRef state);
    void ActivityStateExited(StateRef state);
    StateRef TakeActivityState();

    void ShowActivityWindow(Callback<> failed);
    void HandleCanceledActivityWindowShow();
    void FinishEntering(bool result);
    bool CancelWaitingEntry();
    void HideActivityAndExitState(bool withTransition);
    void CallExitCallback(bool result);

    std::shared_ptr<ActivityConfig> config;
    // Held only while this service is subscribed to the state's Exited event; TakeActivityState
    // ends both together.
    StateRef activityState;
    Semaphore entered;
    Event<bool> enterCallback;
    Event<bool> exitCallback;
    bool isEntering = false;
    bool enterWithTransition = true;
    bool lastExitStateWithTransition = true;
    bool isAwaitingStateMachineStartup = false;
    // Waits for the current switch to end, either to enter for the first time or to resume.
    bool isAwaitingStateTransition = false;
    // The last Exit came while the state was being switched to; a new Enter calls it off.
    bool isAwaitingStateTransitionDuringExit = false;
    bool wasActivityStateAborted = false; ///< Somebody else left the state while the activity was entered.
};

} // namespace Halvern
