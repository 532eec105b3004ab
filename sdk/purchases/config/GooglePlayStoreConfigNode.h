#pragma once

#include "sdk/purchases/config/InAppPurchasesConfig.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore::inline Configuration {

struct GoogleSubscriptionOfferDefinition {
    static void Describe(base::TypeBuilder<GoogleSubscriptionOfferDefinition>& type);

    std::string offerId; ///< The game's.
    std::string storeOfferId;
};

struct GoogleSubscriptionBasePlanDefinition {
    static void Describe(base::TypeBuilder<GoogleSubscriptionBasePlanDefinition>& type);

    std::string basePlanId; ///< The game's.
    std::string storeBasePlanId;
    std::vector<GoogleSubscriptionOfferDefinition> offers;
};

struct GoogleSubscriptionBasePlansAndOffersDefinition {
    static void Describe(base::TypeBuilder<GoogleSubscriptionBasePlansAndOffersDefinition>& type);

    std::string subscriptionProductId; ///< The game's.
    std::vector<GoogleSubscriptionBasePlanDefinition> basePlans;
};

class GooglePlayStoreConfigNode : public InAppPurchasesProviderConfigNode {
public:
    static constexpr char ConfigKey[] = "iapsAndroidGooglePlayStore";
    static constexpr char DefaultNodeFileName[] = "Google Play Store Config Node";

    /// As the configuration has it now.
    static std::shared_ptr<GooglePlayStoreConfigNode> Read();
    static void Describe(base::TypeBuilder<GooglePlayStoreConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    bool ImportConfigurationFromVantsdk(const IVantsdkConfigurationImporter& importer) override;

    /// The plans and offers that the game sells. The store's others are passed over.
    std::vector<GoogleSubscriptionBasePlansAndOffersDefinition> subscriptionBasePlansAndOffers;
    bool enableAutomaticPurchaseRestoration = true; ///< As soon as the catalogue is described.

private:
    bool PlistContainsKey(const IVantsdkConfigurationImporter& importer, const std::string& key) const override {
        return importer.ContainsKeyAndroid(key);
    }
    std::string GetPlistValue(const IVantsdkConfigurationImporter& importer, const std::string& key) const override {
        return importer.GetValueAndroid(key);
    }
};

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore::inline Configuration
