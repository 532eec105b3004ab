#include "sdk/purchases/config/InAppPurchasesConfig.h"

#include "base/text/Text.h"
#include "base/types/TypeBuilder.h"

namespace Halvern::InAppPurchases::inline Configuration {
namespace {

std::vector<std::string> Items(std::string_view list, char separator) {
    std::vector<std::string> items = base::Split(list, separator);
    std::erase(items, "");
    return items;
}

} // namespace

void InAppPurchasesServiceConfigNode::Describe(base::TypeBuilder<InAppPurchasesServiceConfigNode>& type) {
    type.Base<ConfigNode>().Field("providerOrder", &InAppPurchasesServiceConfigNode::providerOrder);
}

void ProductDefinition::Describe(base::TypeBuilder<ProductDefinition>& type) {
    type.Field("productId", &ProductDefinition::productId)
        .Field("storeProductId", &ProductDefinition::storeProductId)
        .Field("productType", &ProductDefinition::productType);
}

void SubscriptionGroupDefinition::Describe(base::TypeBuilder<SubscriptionGroupDefinition>& type) {
    type.Field("productIds", &SubscriptionGroupDefinition::productIds);
}

void InAppPurchasesProviderConfigNode::Describe(base::TypeBuilder<InAppPurchasesProviderConfigNode>& type) {
    using Node = InAppPurchasesProviderConfigNode;
    type.Base<ConfigNode>()
        .Implements<IVantsdkConfigurationImportingConfigNode>()
        .Field("plistImportSupportingData", &Node::plistImportSupportingData, DontSerializeToJson{})
        .Field("products", &Node::products)
        .Field("subscriptionGroups", &Node::subscriptionGroups)
        .Field("enableLocalSubscriptionStorage", &Node::enableLocalSubscriptionStorage)
        .Field("shouldFinalizePurchasesAutomatically", &Node::shouldFinalizePurchasesAutomatically);
}

bool InAppPurchasesProviderConfigNode::ImportConfigurationFromVantsdk(const IVantsdkConfigurationImporter& importer) {
    OrderedMap<std::string, ProductDefinition> definitions;
    std::vector<SubscriptionGroupDefinition> groups;
    const auto listed = [&](const std::string& key) {
        return Items(PlistContainsKey(importer, key) ? GetPlistValue(importer, key) : "", ';');
    };
    const auto define = [&](const std::string& id, ProductType type) {
        if (!id.empty() && PlistContainsKey(importer, id))
            definitions[id] = {id, GetPlistValue(importer, id), type};
    };

    for (const std::string& id : Items(plistImportSupportingData, ','))
        define(base::Trim(id), ProductType::Consumable);
    for (const std::string& id : listed("NonconsumableIaps"))
        define(id, ProductType::NonConsumable);
    for (const std::string& id : listed("SubscriptionIaps"))
        define(id, ProductType::Subscription);
    for (const char* key : {"Subscriptions", "SubscriptionGroups"}) {
        for (const std::string& group : listed(key)) {
            const std::vector<std::string> ids = Items(group, ',');
            for (const std::string& id : ids)
                define(id, ProductType::Subscription);
            if (!ids.empty())
                groups.push_back({ids});
        }
    }

    if (!definitions.IsEmpty())
        products.clear();
    for (const auto& [id, definition] : definitions)
        products.push_back(definition);
    if (!groups.empty())
        subscriptionGroups = std::move(groups);
    ImportOptOut(importer, "KV_DISABLE_SUBS_LOCAL_STORAGE", enableLocalSubscriptionStorage);
    return true;
}

void InAppPurchasesProviderConfigNode::ImportOptOut(const IVantsdkConfigurationImporter& importer,
                                                    const std::string& key, bool& enabled) const {
    if (PlistContainsKey(importer, key))
        enabled = base::ToLower(GetPlistValue(importer, key)) != "true";
}

} // namespace Halvern::InAppPurchases::inline Configuration
