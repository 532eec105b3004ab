/*
 * Ties the config types to the string names of their fields and picks the row that governs a unit.
 * The Describe methods register each value under a name equal to its member, and RowOf maps a unit
 * name to one of three shared rows.
 */
#include "sdk/ads/selectors/OrbkitSelectorConfigNode.h"

#include "base/types/TypeBuilder.h"

namespace Halvern::Advertisements::Selectors {

// The names are strings apart from the members, so renaming a member leaves its registered name as
// it was.
void OrbkitSelectorAdUnitConfig::Describe(base::TypeBuilder<OrbkitSelectorAdUnitConfig>& type) {
    using Row = OrbkitSelectorAdUnitConfig;
    type.Field("mediationTimeout", &Row::mediationTimeout)
        .Field("retryCount", &Row::retryCount)
        .Field("cpAdInterval", &Row::cpAdInterval)
        .Field("crossPromoMaxNumber", &Row::crossPromoMaxNumber)
        .Field("crossPromoPossibleFirst", &Row::crossPromoPossibleFirst)
        .Field("revenueThreshold", &Row::revenueThreshold)
        .Field("crossPromoAdMode", &Row::crossPromoAdMode);
}

void OrbkitSelectorConfigNode::Describe(base::TypeBuilder<OrbkitSelectorConfigNode>& type) {
    using Node = OrbkitSelectorConfigNode;
    type.Base<ConfigNode>()
        .Field("importFirebaseConfig", &Node::importFirebaseConfig)
        .Field("firebaseConfigWaitTimeoutMs", &Node::firebaseConfigWaitTimeoutMs)
        .Field("interstitialConfiguration", &Node::interstitialConfiguration)
        .Field("rewardedVideoConfiguration", &Node::rewardedVideoConfiguration)
        .Field("bannerConfiguration", &Node::bannerConfiguration)
        .Field("waitBeforeRetry", &Node::waitBeforeRetry);
}

// The match is exact and case-sensitive: "Rewarded" finds its row, "rewarded" gives null. The
// result shares the row with the node, so a change made through it shows in the node too.
OrbkitSelectorConfigNode::Row OrbkitSelectorConfigNode::RowOf(std::string_view unit) const {
    if (unit == "Interstitial")
        return interstitialConfiguration;
    if (unit == "Rewarded")
        return rewardedVideoConfiguration;
    return unit == "Banner" ? bannerConfiguration : nullptr;
}

} // namespace Halvern::Advertisements::Selectors
