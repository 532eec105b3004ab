/*
 * Keeps the expiry date and state of a subscription, and turns the date to text and back. State is
 * worked out or copied at construction and in Update, then stored, so it does not change by itself
 * when the expiry date passes.
 */
#include "sdk/purchases/records/SubscriptionInfo.h"

#include "base/text/Numbers.h"
#include "sdk/purchases/records/SaveString.h"

#include <fmt/format.h>

namespace Halvern::InAppPurchases {

// The members are declared with expiryDate before state, so the date is already set when
// StateByDate reads it.
SubscriptionInfo::SubscriptionInfo(base::DateTime expiryDate)
    : live(true), expiryDate(expiryDate), state(StateByDate()) {}

// A number that cannot be parsed becomes 0 ticks, which lies in the past. Live stays false for a
// record read from text.
SubscriptionInfo::SubscriptionInfo(std::string_view dataString)
    : expiryDate{base::ParseInt64(ReadSaveString(dataString, ';')[KeyExpiryDate]).value_or(0)}, state(StateByDate()) {}

SubscriptionInfo::SubscriptionInfo(const ISubscriptionInfo* other, bool online) : live(other != nullptr) {
    Update(other, online);
}

void SubscriptionInfo::Update(const ISubscriptionInfo* other, bool online) {
    const auto* newer = dynamic_cast<const SubscriptionInfo*>(other);
    // A null record, or one of another class, makes this one inactive even when online. Neither
    // branch touches the dates.
    if (!newer || !online) {
        state = newer ? StateByDate() : SubscriptionState::Inactive;
        return;
    }
    // A default date means that the report has none, so the known one is kept.
    if (newer->expiryDate > base::DateTime())
        expiryDate = newer->expiryDate;
    if (newer->serverDate > base::DateTime())
        serverDate = newer->serverDate;
    state = newer->state;
}

std::string SubscriptionInfo::GetDataString() const {
    return fmt::format("{}:{}", KeyExpiryDate, expiryDate.ticks);
}

SubscriptionState SubscriptionInfo::StateByDate() const {
    return expiryDate > base::DateTime::UtcNow() ? SubscriptionState::Active : SubscriptionState::Inactive;
}

} // namespace Halvern::InAppPurchases
