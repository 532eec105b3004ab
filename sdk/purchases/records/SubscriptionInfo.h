#pragma once

#include "sdk/purchases/IPurchase.h"

namespace Halvern::InAppPurchases {

class SubscriptionInfo : public ISubscriptionInfo {
public:
    static constexpr char KeyExpiryDate[] = "ed";

    SubscriptionInfo() = default;
    /// The date is UTC.
    explicit SubscriptionInfo(base::DateTime expiryDate);
    /// From what GetDataString wrote. Anything else has expired.
    explicit SubscriptionInfo(std::string_view dataString);
    SubscriptionInfo(const ISubscriptionInfo* other, bool online);

    bool Live() const override { return live; }
    base::DateTime ExpiryDate() const override { return expiryDate; }
    SubscriptionState State() const override { return state; }
    base::DateTime ServerDate() const { return serverDate; }

    /// Online, the other record is believed; offline, this one's own expiry date decides.
    void Update(const ISubscriptionInfo* other, bool online);
    std::string GetDataString() const;

private:
    SubscriptionState StateByDate() const;

    bool live = false;
    base::DateTime expiryDate;
    SubscriptionState state = SubscriptionState::Inactive;
    base::DateTime serverDate;
};

} // namespace Halvern::InAppPurchases
