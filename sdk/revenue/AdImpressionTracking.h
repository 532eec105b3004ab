#pragma once

#include "sdk/ads/IAdvertisementsService.h"
#include "sdk/revenue/Audiences.h"
#include "sdk/revenue/EventHistory.h"
#include "sdk/revenue/RemoteSettings.h"
#include "sdk/revenue/Thresholds.h"

namespace Halvern::BusinessLogic {

/// Reports paid impressions and the thresholds that their lifetime total crosses.
class AdImpressionTracking : public base::Tracked {
public:
    explicit AdImpressionTracking(BusinessLogicConfigNode& node);

    /// From any thread.
    void TrackAdImpression(const Advertisements::AdImpressionInfo& impression);
    void SetConfiguration(const RemoteSettings& remote);

    EventHistory history{"AdImpressionTracking"};

private:
    static constexpr double DefaultDynamicThreshold = 0.05;

    /// Which media sources an audience hears about. An empty whitelist allows all.
    struct SourceFilter {
        bool AllowsThisInstall(const char* logName) const;

        std::vector<std::string> whitelist, blacklist;
    };

    void AddRevenue(double revenue);
    void SendDynamicAdRevenueEvent();
    void Report(const Advertisements::AdImpressionInfo& impression);

    BusinessLogicConfigNode& node;
    Audiences audiences;
    LifetimeRevenue total{"SP_LIFETIME_REVENUE"};
    ThresholdCalculator firebaseThresholds{total, node.firebaseAdRevenueThresholds};
    ThresholdCalculator mmpThresholds{total, node.mmpAdRevenueThresholds};
    ThresholdCalculator facebookThresholds{total, node.facebookAdRevenueThresholds};
    SourceFilter mmpSources, facebookSources;

    // One event each, when the total first reaches an amount that is set remotely.
    bool dynamicFacebook = false;
    bool dynamicMmp = false;
    double dynamicThreshold = DefaultDynamicThreshold;
    bool dynamicReached = total.Revenue() >= dynamicThreshold;
};

} // namespace Halvern::BusinessLogic
