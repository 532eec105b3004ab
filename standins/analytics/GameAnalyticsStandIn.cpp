/*
 * Turns analytics calls into lines of text in the record. Events pass through Submit, which drops
 * them unless the plug-in has started and submission is on, while the start and the switch itself
 * are recorded regardless.
 */
#include "standins/analytics/GameAnalyticsStandIn.h"

#include <fmt/format.h>

namespace standins {

void GameAnalyticsStandIn::Initialize() {
    initialized = true;
    record.Write("start");
}

void GameAnalyticsStandIn::SetEnabledEventSubmission(bool enabled) {
    submitting = enabled;
    record.Write(enabled ? "submission on" : "submission off");
}

void GameAnalyticsStandIn::NewDesignEvent(const std::string& name) {
    Submit("design " + name);
}

void GameAnalyticsStandIn::NewProgressionEvent(ProgressionStatus status, const std::string& name) {
    // The statuses count from 1, hence the subtraction: 2 picks "complete". A status of 0 would
    // index before the array.
    constexpr const char* Names[] = {"start", "complete", "fail"};
    Submit(fmt::format("progression {} {}", Names[int(status) - 1], name));
}

void GameAnalyticsStandIn::NewBusinessEvent(const std::string& currency, int cents, const std::string& itemType,
                                            const std::string& itemId, const std::string& cartType) {
    Submit(fmt::format("business {} {} {} {} {}", currency, cents, itemType, itemId, cartType));
}

// A dropped event is not queued, so turning submission on later does not bring it back.
void GameAnalyticsStandIn::Submit(const std::string& event) const {
    if (initialized && submitting)
        record.Write(event);
}

} // namespace standins
