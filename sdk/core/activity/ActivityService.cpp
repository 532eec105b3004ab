/*
 * Counts nested Enter and Exit calls and, on the first and the last, moves the game into or out of
 * a configured state and shows or hides a window. Entry runs from Enter to the state service,
 * comes back through OnActiveStateChanged, and ends when the window is shown and FinishEntering
 * reports. Exit hides the window first, leaves the state second and ends in CallExitCallback. When
 * the state machine is busy, a flag records what is pending and a state service event picks it up.
 * Without a state service only the window is used.
 */
#include "sdk/core/activity/ActivityService.h"

#include "sdk/core/Core.h"
#include "sdk/core/contracts/IPluginsService.h"
#include "sdk/core/contracts/IUIService.h"
#include "sdk/core/logging/Log.h"

namespace Halvern {
namespace {

Ref<UI::IWindow> ActivityWindow() {
    return Core::UI() ? Core::UI()->GetWindow<UI::PredefinedWindows::IActivityWindow>() : nullptr;
}

std::string NameOf(const Ref<States::IState>& state) {
    return state ? state->Identifier() : "";
}

void Leave(const Ref<States::IState>& state) {
    if (state)
        Core::States()->ExitState(state);
}

} // namespace

void ActivityConfig::Describe(base::TypeBuilder<ActivityConfig>& type) {
    type.Base<ConfigNode>().Field("activityStateKey", &ActivityConfig::activityStateKey);
}

void ActivityService::OnInitialize(Callback<bool> finished) {
    config = Core::Config()->GetConfigNode<ActivityConfig>(ActivityConfig::ConfigKey);
    if (const auto states = Core::States()) {
        states->ActiveStateChanged += {this, &ActivityService::OnActiveStateChanged};
        states->StartSucceeded += {this, &ActivityService::OnStateMachineStarted};
    }
    if (const auto plugins = Core::Plugins()) {
        plugins->DisableAllTouches += {this, &ActivityService::OnTouchesDisabled};
        plugins->EnableAllTouches += {this, &ActivityService::OnTouchesEnabled};
    }
    finished(true);
}

void ActivityService::OnDeinitialize(Callback<> finished) {
    if (const auto states = Core::States()) {
        states->ActiveStateChanged -= {this, &ActivityService::OnActiveStateChanged};
        states->StartSucceeded -= {this, &ActivityService::OnStateMachineStarted};
    }
    if (const auto plugins = Core::Plugins()) {
        plugins->DisableAllTouches -= {this, &ActivityService::OnTouchesDisabled};
        plugins->EnableAllTouches -= {this, &ActivityService::OnTouchesEnabled};
    }
    entered = {};
    finished();
}

void ActivityService::Enter(bool withTransition, Callback<bool> callback) {
    Log::Info("Activity Enter");
    enterWithTransition = withTransition;
    entered.Raise();
    // An Exit is waiting for the state switch to end. Clearing the flag calls it off: its
    // callbacks get false, and the entry it was to undo goes on, so this call reports true at
    // once.
    if (std::exchange(isAwaitingStateTransitionDuringExit, false)) {
        CallExitCallback(false);
        return callback(true);
    }
    // Only the count goes up for a nested call. While the first entry is still running, the
    // callback joins it and shares its result; afterwards it gets true at once.
    if (entered.Value() >= 2) {
        Log::InfoFormat("Activity was already entered. Raising entered state to '{0}'", entered.Value());
        return isEntering ? enterCallback += callback : callback(true);
    }
    isEntering = true;
    enterCallback += callback;
    if (Core::States())
        EnterActivityState();
    else
        ShowActivityWindow({this, &ActivityService::HandleCanceledActivityWindowShow});
}

// Runs again from OnStateMachineStarted, so the conditions are checked afresh: a machine that has
// started but is switching states moves the wait from the first flag to the second.
void ActivityService::EnterActivityState() {
    const auto states = Core::States();
    if (states->IsShuttingDown()) {
        Log::Warning("Activity attempting to enter activity state while state machine is shutting down. This is a "
                     "prohibited action.");
        isAwaitingStateMachineStartup = true;
    } else if (!states->IsStarted()) {
        Log::Info("Activity awaiting for state machine startup.");
        isAwaitingStateMachineStartup = true;
    } else if (states->IsSwitchingState()) {
        Log::Info("Activity awaiting for end of state transition.");
        isAwaitingStateTransition = true;
    } else {
        EnterState();
    }
}

void ActivityService::EnterState() {
    if (config->activityStateKey.empty())
        return Log::Error("Activity State in activity config is not configured. Check ActivityConfig.");
    Log::InfoFormat("Enter ActivityState '{0}'", config->activityStateKey);
    Core::States()->EnterState(config->activityStateKey);
}

void ActivityService::OnStateMachineStarted() {
    if (std::exchange(isAwaitingStateMachineStartup, false))
        EnterActivityState();
}

// Acts only once the machine has settled. The first branch starts an entry that had to wait, the
// second completes one under way. With the key "activity", an Enter made while "level" loads sets
// isAwaitingStateTransition; when "level" is active this enters "activity", and the call that
// reports "activity" as current goes to OnActivityStateBecameActive.
void ActivityService::OnActiveStateChanged(StateRef previous, StateRef current) {
    if (Core::States()->IsSwitchingState() || Core::IsDeinitializing())
        return;
    if (std::exchange(isAwaitingStateTransition, false)) {
        if (std::exchange(wasActivityStateAborted, false) && ActivityWindow())
            ActivityWindow()->ShowWithoutTransition();
        isEntering = true; // Also when resuming, or the state would not be held and no Exit could leave it.
        EnterState();
    } else if (isEntering && NameOf(current) == config->activityStateKey) {
        Log::InfoFormat("ActivityState became active over '{0}'", NameOf(previous));
        OnActivityStateBecameActive(current);
    }
}

void ActivityService::OnActivityStateBecameActive(StateRef state) {
    if (entered.IsUnlocked() && !isAwaitingStateTransitionDuringExit) {
        return Log::Warning("Activity State became active without use of Core.Activity service. This is not "
                            "recommended.Use 'Core.Activity.Enter' instead of manipulating ActivityState yourself.");
    }
    // Subscribing only when no state is held keeps Exited from being hooked twice. It comes before
    // the pending exit below because HideActivityAndExitState leaves the state held here.
    if (!activityState) {
        activityState = state;
        state->Exited += {this, &ActivityService::ActivityStateExited};
    }
    // An Exit came in while this state was still being switched to. The enter callbacks get false
    // first, then the window is hidden with that Exit's own transition setting and the state is
    // left.
    if (std::exchange(isAwaitingStateTransitionDuringExit, false)) {
        isAwaitingStateTransition = false;
        FinishEntering(false);
        return HideActivityAndExitState(lastExitStateWithTransition);
    }
    ShowActivityWindow({this, [this] {
                            if (!activityState)
                                return;
                            HandleCanceledActivityWindowShow();
                            Leave(TakeActivityState());
                        }});
}

// Unsubscribes before giving up the state, so that leaving it from here does not run
// ActivityStateExited and start a resume. Returns null when none is held.
ActivityService::StateRef ActivityService::TakeActivityState() {
    if (activityState)
        activityState->Exited -= {this, &ActivityService::ActivityStateExited};
    return std::exchange(activityState, nullptr);
}

// Reached when something other than this service leaves the state, since its own exits go through
// TakeActivityState first. While the activity is still entered, the two flags make
// OnActiveStateChanged show the window and enter the state again.
void ActivityService::ActivityStateExited(StateRef) {
    TakeActivityState();
    if (entered.IsUnlocked())
        return;
    Log::Info("ActivityState exited. It will be resumed once next state is loaded.");
    wasActivityStateAborted = isAwaitingStateTransition = true;
    if (const auto window = ActivityWindow())
        window->HideWithoutTransition();
}

// No window, or one that is already visible, counts as shown, so an entry also completes without a
// UI service.
void ActivityService::ShowActivityWindow(Callback<> failed) {
    const Callback<> shown{this, [this] { FinishEntering(true); }};
    const auto window = ActivityWindow();
    if (!window || window->IsVisible()) {
        Log::Info("Activity cannot show ActivityWindow. Reporting successful show anyways.");
        return shown();
    }
    Log::Info("Activity show ActivityWindow");
    enterWithTransition ? window->Show(shown, failed) : window->ShowWithoutTransition(shown, failed);
}

// The count stays raised, so after a failed show the caller still owes an Exit.
void ActivityService::HandleCanceledActivityWindowShow() {
    if (entered.IsUnlocked())
        return;
    Log::Error("Something is interfering with ActivityWindow while Activity is using it. This should never happen!");
    FinishEntering(false);
}

void ActivityService::FinishEntering(bool result) {
    isEntering = false;
    Log::InfoFormat("Activity finish entering with result '{0}'", result);
    // The list is emptied before it is raised: a callback that calls Enter again adds to a new
    // list, and none is called twice.
    std::exchange(enterCallback, {})(result);
}

void ActivityService::Exit(bool withTransition, Callback<bool> callback) {
    Log::Info("Activity Exit");
    // Stored before the release so that the failure path can answer it too. An inner Exit gets no
    // answer until the last one: after Enter, Enter, Exit, Exit, both exit callbacks run together
    // at the end.
    exitCallback += callback;
    try {
        entered.Release();
    } catch (const base::Error& error) {
        CallExitCallback(false);
        return Log::ErrorFormat("Trying to exit Activity when it was not entered.\n {0}", error.what());
    }
    if (entered.IsLocked())
        return Log::InfoFormat("Activity entered state released. Current entered state is '{0}'", entered.Value());

    lastExitStateWithTransition = withTransition;
    // Three cases: an entry or resume is still waiting, so there is no state to leave; the state
    // is being switched to, so OnActivityStateBecameActive finishes the exit later; or the
    // activity is taken down now.
    if (CancelWaitingEntry())
        CallExitCallback(true);
    else if (!activityState && Core::States() && Core::States()->IsSwitchingState())
        isAwaitingStateTransitionDuringExit = true;
    else
        HideActivityAndExitState(withTransition);
}

bool ActivityService::CancelWaitingEntry() {
    if (std::exchange(isAwaitingStateMachineStartup, false))
        Log::Info("Exit Activity during state during state machine startup wait");
    else if (std::exchange(isAwaitingStateTransition, false))
        Log::Info("Exit Activity during state transition wait");
    else
        return false;
    // A wait for a resume may have nobody to tell, because its entry was already reported.
    if (isEntering)
        FinishEntering(false);
    return true;
}

void ActivityService::HideActivityAndExitState(bool withTransition) {
    // Taken first, so that leaving the state later is not mistaken for an interruption. The
    // callbacks carry it, as the member is now empty.
    const StateRef state = TakeActivityState();
    const Callback<> hidden{this, [this, state] {
                                Log::InfoFormat("Hide Activity Window Success. Leaving ActivityState '{0}'",
                                                NameOf(state));
                                Leave(state);
                                CallExitCallback(true);
                            }};
    const Callback<> failed{this, [this, state] {
                                Log::Info("Hide Activity Window Fail.");
                                // If Enter was called again while the window was hiding, the count
                                // is above zero and the state is kept.
                                if (entered.IsUnlocked() && state) {
                                    Log::Info("Leaving ActivityState on exit cancel");
                                    Leave(state);
                                }
                                CallExitCallback(false);
                            }};
    const auto window = ActivityWindow();
    if (!window) {
        Log::Info("Activity cannot hide ActivityWindow. Reporting successful hide anyways.");
        return hidden();
    }
    Log::Info("Activity hide ActivityWindow");
    withTransition ? window->Hide(hidden, failed) : window->HideWithoutTransition(hidden, failed);
}

void ActivityService::CallExitCallback(bool result) {
    Log::InfoFormat("Activity call exit callback with result '{0}'", result);
    std::exchange(exitCallback, {})(result);
}

} // namespace Halvern
