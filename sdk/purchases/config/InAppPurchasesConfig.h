#pragma once

#include "sdk/core/config/ConfigTooling.h"
#include "sdk/purchases/IPurchase.h"

namespace Halvern::InAppPurchases::inline Configuration {

class InAppPurchasesServiceConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "iapsService";
    static constexpr char DefaultNodeFileName[] = "In-App Purchases Config Node";

    static void Describe(base::TypeBuilder<InAppPurchasesServiceConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    /// Full names of provider classes or interfaces. Each entry makes a provider, so name a store only once.
    std::vector<std::string> providerOrder;
};

struct ProductDefinition {
    static void Describe(base::TypeBuilder<ProductDefinition>& type);

    std::string productId;      ///< The game's.
    std::string storeProductId; ///< Unique within the store.
    ProductType productType = ProductType::Consumable;
};

/// Subscriptions that replace one another.
struct SubscriptionGroupDefinition {
    static void Describe(base::TypeBuilder<SubscriptionGroupDefinition>& type);

    std::vector<std::string> productIds;
};

/// What every store's node has.
class InAppPurchasesProviderConfigNode : public ConfigNode, public IVantsdkConfigurationImportingConfigNode {
public:
    static constexpr char AssetMenuRoot[] = "Core/In-App Purchases/";

    static void Describe(base::TypeBuilder<InAppPurchasesProviderConfigNode>& type);
    bool ImportConfigurationFromVantsdk(const IVantsdkConfigurationImporter& importer) override;

    std::string plistImportSupportingData; ///< The keys of the consumables to import, with commas between.
    std::vector<ProductDefinition> products;
    std::vector<SubscriptionGroupDefinition> subscriptionGroups;
    bool enableLocalSubscriptionStorage = true;
    bool shouldFinalizePurchasesAutomatically = true;

protected:
    virtual bool PlistContainsKey(const IVantsdkConfigurationImporter& importer, const std::string& key) const = 0;
    virtual std::string GetPlistValue(const IVantsdkConfigurationImporter& importer, const std::string& key) const = 0;
    /// The older settings have keys that switch a feature off.
    void ImportOptOut(const IVantsdkConfigurationImporter& importer, const std::string& key, bool& enabled) const;
};

} // namespace Halvern::InAppPurchases::inline Configuration
