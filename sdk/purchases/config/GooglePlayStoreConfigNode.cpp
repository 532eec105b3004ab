#include "sdk/purchases/config/GooglePlayStoreConfigNode.h"

#include "sdk/core/Core.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore::inline Configuration {

void GoogleSubscriptionOfferDefinition::Describe(base::TypeBuilder<GoogleSubscriptionOfferDefinition>& type) {
    using Offer = GoogleSubscriptionOfferDefinition;
    type.Field("offerId", &Offer::offerId).Field("storeOfferId", &Offer::storeOfferId);
}

void GoogleSubscriptionBasePlanDefinition::Describe(base::TypeBuilder<GoogleSubscriptionBasePlanDefinition>& type) {
    using Plan = GoogleSubscriptionBasePlanDefinition;
    type.Field("basePlanId", &Plan::basePlanId)
        .Field("storeBasePlanId", &Plan::storeBasePlanId)
        .Field("offers", &Plan::offers);
}

void GoogleSubscriptionBasePlansAndOffersDefinition::Describe(
    base::TypeBuilder<GoogleSubscriptionBasePlansAndOffersDefinition>& type) {
    using Plans = GoogleSubscriptionBasePlansAndOffersDefinition;
    type.Field("subscriptionProductId", &Plans::subscriptionProductId).Field("basePlans", &Plans::basePlans);
}

std::shared_ptr<GooglePlayStoreConfigNode> GooglePlayStoreConfigNode::Read() {
    return Core::Config()->GetConfigNode<GooglePlayStoreConfigNode>(ConfigKey);
}

void GooglePlayStoreConfigNode::Describe(base::TypeBuilder<GooglePlayStoreConfigNode>& type) {
    using Node = GooglePlayStoreConfigNode;
    type.Base<InAppPurchasesProviderConfigNode>()
        .Field("subscriptionBasePlansAndOffers", &Node::subscriptionBasePlansAndOffers)
        .Field("enableAutomaticPurchaseRestoration", &Node::enableAutomaticPurchaseRestoration);
}

bool GooglePlayStoreConfigNode::ImportConfigurationFromVantsdk(const IVantsdkConfigurationImporter& importer) {
    InAppPurchasesProviderConfigNode::ImportConfigurationFromVantsdk(importer);
    ImportOptOut(importer, "KV_FORCE_MANUAL_IAP_RESTORE", enableAutomaticPurchaseRestoration);
    return true;
}

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore::inline Configuration
