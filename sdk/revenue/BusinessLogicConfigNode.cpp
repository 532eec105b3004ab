/*
 * Describes the configuration's fields by name for the type system and puts its threshold lists in
 * order. Validate on the node repairs all five lists first and then leaves the verdict to the base
 * class.
 */
#include "sdk/revenue/BusinessLogicConfigNode.h"

#include "base/types/TypeBuilder.h"

#include <algorithm>

namespace Halvern::BusinessLogic {

using Node = BusinessLogicConfigNode;

// Each name is paired with its member by hand, so a new field has to be added here to be part of
// the description.
void ThresholdCalculatorConfiguration::Describe(base::TypeBuilder<ThresholdCalculatorConfiguration>& type) {
    type.Field("thresholds", &ThresholdCalculatorConfiguration::thresholds)
        .Field("eventsEnabled", &ThresholdCalculatorConfiguration::eventsEnabled);
}

void ThresholdCalculatorConfiguration::Validate() {
    // Sorting comes first, so that front() is the smallest amount. {0.5, 0.1} becomes {0.1, 0.5}
    // and then {0, 0.1, 0.5}; an empty list becomes {0}. Validating such a list again changes
    // nothing.
    std::ranges::sort(thresholds);
    if (thresholds.empty() || thresholds.front() != 0)
        thresholds.insert(thresholds.begin(), 0);
}

void BusinessLogicConfigNode::Describe(base::TypeBuilder<Node>& type) {
    type.Base<ConfigNode>()
        .Field("importFirebaseConfig", &Node::importFirebaseConfig)
        .Field("facebookMediationClickedEvents", &Node::facebookMediationClickedEvents)
        .Field("mmpMediationClickedEvents", &Node::mmpMediationClickedEvents)
        .Field("useDynamicRevenueFb", &Node::useDynamicRevenueFb)
        .Field("useDynamicRevenueMmp", &Node::useDynamicRevenueMmp)
        .Field("facebookCrossPromotionClickedEvents", &Node::facebookCrossPromotionClickedEvents)
        .Field("mmpCrossPromotionClickedEvents", &Node::mmpCrossPromotionClickedEvents)
        .Field("firebaseAdRevenueThresholds", &Node::firebaseAdRevenueThresholds)
        .Field("mmpAdRevenueThresholds", &Node::mmpAdRevenueThresholds)
        .Field("facebookAdRevenueThresholds", &Node::facebookAdRevenueThresholds)
        .Field("mmpIapRevenueThresholds", &Node::mmpIapRevenueThresholds)
        .Field("facebookIapRevenueThresholds", &Node::facebookIapRevenueThresholds)
        .Field("debugMode", &Node::debugMode);
}

bool BusinessLogicConfigNode::Validate() {
    // The loop goes over pointers, so the node's own lists are changed and not copies. A list that
    // is missing here would stay unsorted.
    for (auto* list : {&firebaseAdRevenueThresholds, &mmpAdRevenueThresholds, &facebookAdRevenueThresholds,
                       &mmpIapRevenueThresholds, &facebookIapRevenueThresholds})
        list->Validate();
    return ConfigNode::Validate();
}

} // namespace Halvern::BusinessLogic
