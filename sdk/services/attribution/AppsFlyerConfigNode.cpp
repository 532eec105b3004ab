/*
 * Names the configuration fields for loading by key and checks the invite settings. IsValid first
 * tests the one link ID, which matters while invite attribution is on, and then leaves the verdict
 * to the base class.
 */
#include "sdk/services/attribution/AppsFlyerConfigNode.h"

#include "base/types/TypeBuilder.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Attribution::AppsFlyer {

using Node = AppsFlyerConfigNode;

void AppsFlyerConfigNode::Describe(base::TypeBuilder<Node>& type) {
    type.Base<ConfigNode>()
        .Field("devKey", &Node::devKey)
        .Field("startAutomatically", &Node::startAutomatically)
        .Field("startRequiresCustomUserId", &Node::startRequiresCustomUserId)
        .Field("usePurchaseConnector", &Node::usePurchaseConnector)
        .Field("userInviteAttribution", &Node::userInviteAttribution)
        .Field("oneLinkId", &Node::oneLinkId)
        .Field("debugMode", &Node::debugMode)
        .Field("purchaseConnectorSandbox", &Node::purchaseConnectorSandbox)
        .Field("storeVariant", &Node::storeVariant);
}

bool AppsFlyerConfigNode::IsValid() const {
    if (userInviteAttribution && oneLinkId.empty()) {
        Log::WarningFormat("{0} :: {1} :: one link ID is empty.", "AppsFlyerConfigNode", "IsValid");
        return false;
    }
    // The length is counted in bytes and the characters are not looked at: "ab12" passes, "ab123"
    // is refused. With invite attribution off, neither test applies and an empty ID is accepted.
    if (userInviteAttribution && oneLinkId.size() != 4) {
        Log::WarningFormat("{0} :: {1} :: one link ID didn't contain the correct format, and should have 4 characters.",
                           "AppsFlyerConfigNode", "IsValid");
        return false;
    }
    return ConfigNode::IsValid();
}

} // namespace Halvern::Attribution::AppsFlyer
