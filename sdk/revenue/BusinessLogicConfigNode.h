/*
 * Holds the settings of the revenue and analytics trackers, with defaults for a node that sets
 * none. The trackers keep references to this node and its lists, so later changes to it reach
 * them.
 */
#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::BusinessLogic {

// An aggregate: the defaults below fill it by position, list first and switch second, so the order
// of the members matters.
struct ThresholdCalculatorConfiguration {
    static void Describe(base::TypeBuilder<ThresholdCalculatorConfiguration>& type);
    /// Sorts the list and makes it begin with 0, which stands for "nothing crossed yet".
    void Validate();

    std::vector<float> thresholds; ///< US dollars.
    bool eventsEnabled = true;
};

/// "mmp" is the attribution provider.
class BusinessLogicConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "businessLogic";
    static constexpr char DefaultNodeFileName[] = "Business Logic Config Node";

    static void Describe(base::TypeBuilder<BusinessLogicConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    bool Validate() override;

    // When true, remote settings take part. The click flags below then serve as defaults for
    // missing remote ones; when false, they decide alone.
    bool importFirebaseConfig = true;
    bool facebookMediationClickedEvents = false;
    bool mmpMediationClickedEvents = false;
    bool useDynamicRevenueFb = false;  ///< Counts only when nothing is imported.
    bool useDynamicRevenueMmp = false; ///< Likewise.
    bool facebookCrossPromotionClickedEvents = false;
    bool mmpCrossPromotionClickedEvents = false;
    ThresholdCalculatorConfiguration firebaseAdRevenueThresholds{{0, .1f, .2f, .3f, .4f, .5f, 1, 2}, true};
    // Off by default, but the remote flag AF_TRACKING_IMPRESSION can switch it on.
    ThresholdCalculatorConfiguration mmpAdRevenueThresholds{{0, .3f, .4f, .5f, .7f, 1, 2}, false};
    ThresholdCalculatorConfiguration facebookAdRevenueThresholds{
        {0, .1f, .2f, .3f, .4f, .5f, .6f, .7f, .8f, .9f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 10, 20, 50}, true};
    // A list of only 0 has no amount to cross.
    ThresholdCalculatorConfiguration mmpIapRevenueThresholds{{0}, false};
    ThresholdCalculatorConfiguration facebookIapRevenueThresholds{{0}, false};
    bool debugMode = false;
};

} // namespace Halvern::BusinessLogic
