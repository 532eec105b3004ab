/*
 * Turns a configuration text into one process-wide flag and lets that flag choose, on each Throw,
 * between rethrowing and raising an event plus a log line.
 */
#include "sdk/core/Exceptions.h"

#include "base/Log.h"
#include "base/ProcessState.h"
#include "base/text/Text.h"
#include "sdk/core/tree/PropertyTree.h"

namespace Halvern {
namespace {

struct Switch : base::Tracked {
    // Case does not matter, but only this one word counts: "True" turns throwing on, while "1" or
    // "yes" turns it off.
    void Apply(const std::string& value) { throwExceptions = base::ToLower(value) == "true"; }

    PropertyPtr property;
    std::atomic<bool> throwExceptions = false;
    Event<const std::exception_ptr&> wouldThrow;
};
base::ProcessState<Switch> state;

} // namespace

void Exceptions::Initialize(const PropertyTree* diagnosticsConfig) {
    // Unhooks the handler from the property of an earlier call, which would otherwise go on
    // changing the flag.
    Deinitialize();
    state->property = diagnosticsConfig ? diagnosticsConfig->GetProperty("throwExceptions") : nullptr;
    if (!state->property)
        state->property = std::make_shared<Property>("true");
    state->property->ValueChanged += {&*state, &Switch::Apply};
    state->Apply(state->property->Value());
}

// The flag keeps its last value, so Throw behaves as before.
void Exceptions::Deinitialize() {
    if (state->property)
        state->property->ValueChanged -= {&*state, &Switch::Apply};
}

void Exceptions::Throw(const std::exception_ptr& error) {
    if (state->throwExceptions)
        std::rethrow_exception(error);
    state->wouldThrow(error);
    base::LogError("Exception has not been thrown! " + base::MessageOf(error));
}

Event<const std::exception_ptr&>& Exceptions::WouldThrow() {
    return state->wouldThrow;
}

} // namespace Halvern
