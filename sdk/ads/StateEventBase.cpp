/*
 * Stores a provider's state and reports it to the StateChanged listeners, or stores it silently
 * when nobody is to hear of the change.
 */
#include "sdk/ads/StateEventBase.h"

namespace Halvern::Advertisements {

void StateEventBase::SetState(AdState newState) {
    if (configNode->debugProviderStateChanges && newState == state)
        Log::InfoFormat("[Advertisements:{0}]: warning, state was already {1}", ClassName(*this), NameOf(state));
    else if (configNode->debugProviderStateChanges)
        Log::InfoFormat("[Advertisements:{0}]: SetState -> setting state {1} ", ClassName(*this), NameOf(newState));
    // Stored before the event, so that a listener that asks State() gets the new value. It also
    // stays when a listener throws.
    state = newState;
    try {
        StateChanged(newState);
    } catch (const base::InvalidOperationError& error) {
        Log::ErrorFormat("[Advertisements:{0}]: exception captured {1}", ClassName(*this), error.what());
    }
}

void StateEventBase::SetStateWithoutNotify(AdState newState) {
    Log::InfoFormat("[Advertisements:{0}] : SetState : {1}: was {2} [silent state change]", ClassName(*this),
                    NameOf(newState), NameOf(state));
    state = newState;
}

} // namespace Halvern::Advertisements
