/*
 * Owns the trackers and the remote settings, shares the configuration they read, and is the target
 * of the services' events. Members are built in the order they stand, so the trackers are complete
 * before the constructor's body binds any handler to them.
 */
#pragma once

#include "platform/IGadsme.h"
#include "sdk/purchases/IInAppPurchasesService.h"
#include "sdk/revenue/AdImpressionTracking.h"
#include "sdk/revenue/BasicAnalyticsTracking.h"
#include "sdk/revenue/IapRevenueTracking.h"

namespace Halvern::BusinessLogic {

/// The three trackers, bound to the other services' events for as long as this object lives.
class RevenueRules : public base::Tracked {
    std::shared_ptr<BusinessLogicConfigNode> node; // First: the trackers refer to it.

public:
    explicit RevenueRules(std::shared_ptr<BusinessLogicConfigNode> node);

    // Public, as BusinessLogicService passes custom events straight to a tracker and hands out
    // `purchases` as the purchase status.
    IapRevenueTracking purchases{*node};
    AdImpressionTracking impressions{*node};
    BasicAnalyticsTracking analytics{*node};

private:
    void BindRemoteConfig();
    void BindPurchases();
    void BindAttribution();
    void BindAdvertising();
    template <class Result>
    void BindFullScreen(Ref<Advertisements::IAdUnitController<Result>> controller, std::string adType);
    template <class Controller>
    void TrackClick(const Controller& controller, const char* handler);

    void SetConfiguration();
    void OnRemoteValues(const Firebase::RemoteValues& values);
    void OnPurchaseUpdated(const InAppPurchases::PurchasePtr& purchase);
    void OnSubscriptionRenewed(const InAppPurchases::PurchasePtr& purchase);
    void OnGadsmeImpression(const platform::IGadsme::Impression& impression);

    // Empty until the first values arrive. SetConfiguration passes it on either way.
    RemoteSettings remote;
};

} // namespace Halvern::BusinessLogic
