/*
 * Holds the purchase status and feeds one lifetime total to two threshold calculators, so that
 * attribution and social can each have their own list. The status getters answer from memory; the
 * preferences are read when the object is built.
 */
#pragma once

#include "sdk/purchases/IPurchase.h"
#include "sdk/revenue/Audiences.h"
#include "sdk/revenue/EventHistory.h"
#include "sdk/revenue/IBusinessLogicService.h"
#include "sdk/revenue/RemoteSettings.h"
#include "sdk/revenue/Thresholds.h"

namespace Halvern::BusinessLogic {

/// Reports the thresholds that lifetime purchase revenue crosses, and remembers the last purchase.
class IapRevenueTracking : public IPurchaseDataSource {
public:
    explicit IapRevenueTracking(const BusinessLogicConfigNode& node);

    bool WasPurchaseMade() const override { return wasPurchaseMade; }
    base::DateTime LastPurchaseTime() const override { return lastPurchaseTime; }

    void TrackPurchase(const InAppPurchases::IPurchase& purchase);
    void TrackCustomPurchase();
    void SetConfiguration(const RemoteSettings& remote);
    void ClearPurchaseStatus();

    EventHistory history{"IapRevenueTracking"};

private:
    void RecordPurchase();

    const BusinessLogicConfigNode& node;
    Audiences audiences;
    // Must stand before the calculators: members are built in this order, and each calculator
    // reads the total at once to pass over what it has reached.
    LifetimeRevenue total{"SP_LIFETIME_IAP_REVENUE"};
    // Kept as members because a calculator holds a pointer to the list it was last given, not a
    // copy.
    ThresholdCalculatorConfiguration remoteMmpList, remoteFacebookList;
    ThresholdCalculator mmpThresholds{total, node.mmpIapRevenueThresholds};
    ThresholdCalculator facebookThresholds{total, node.facebookIapRevenueThresholds};
    bool wasPurchaseMade;
    base::DateTime lastPurchaseTime;
};

} // namespace Halvern::BusinessLogic
