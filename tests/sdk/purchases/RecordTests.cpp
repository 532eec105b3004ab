/*
 * Checks the parts of the purchase module that need no running SDK: how a price text is trimmed,
 * how country codes are looked up in both directions, and how settings in an older format become
 * products and subscription groups. Each test calls the code directly with small tables or a
 * map-backed importer.
 */
#include "sdk/purchases/Defines.h"
#include "sdk/purchases/config/GooglePlayStoreConfigNode.h"
#include "sdk/purchases/records/Product.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Halvern::InAppPurchases {
namespace {

TEST(Product, TrimmingKeepsTheFirstNumberOfAtLeastTwoDigits) {
    // A lone digit is passed over, so "2 for 10.50" gives 10.50 and "$5" gives null, not an empty
    // text. Separators inside the number stay, including the no-break space, while the full stop
    // ending "Rs. 120." is dropped.
    const std::pair<const char*, NullableText> cases[] = {
        {"€1,99", "1,99"},
        {"1\u00a0299,00 zł", "1\u00a0299,00"},
        {"Rs. 120.", "120"},
        {"2 for 10.50", "10.50"},
        {"$5", {}},
        {"free", {}},
        {"", {}},
    };
    for (const auto& [price, trimmed] : cases)
        EXPECT_EQ(Product::TrimPrice(price), trimmed) << price;
}

TEST(PurchaseDefines, CountryCodesConvertBothWays) {
    EXPECT_EQ(Defines::CountryCodesByAlpha2().size(), 249u);
    EXPECT_EQ(Defines::CountryCodesByAlpha3().size(), 249u);
    EXPECT_EQ(Defines::CountryCodesByAlpha2().at("GB"), "GBR");
    EXPECT_EQ(Defines::CountryCodesByAlpha3().at("ZWE"), "ZW");
}

struct OlderSettings : IVantsdkConfigurationImporter {
    // The lookup throws for a key that is not there, so the import has to ask ContainsKeyAndroid
    // first.
    std::string GetValueAndroid(const std::string& key) const override { return android.at(key); }
    std::string GetValueSamsung(const std::string&) const override { return ""; }
    std::string GetValueIos(const std::string&) const override { return ""; }
    bool ContainsKeyAndroid(const std::string& key) const override { return android.contains(key); }
    bool ContainsKeySamsung(const std::string&) const override { return false; }
    bool ContainsKeyIos(const std::string&) const override { return false; }

    std::map<std::string, std::string> android;
};

TEST(PurchaseConfig, OlderSettingsAreImportedWithTheLaterKindWinning) {
    OlderSettings settings;
    settings.android = {{"coins", "s.coins"},
                        {"vip", "s.vip"},
                        {"noads", "s.noads"},
                        {"NonconsumableIaps", "noads;missing"},
                        {"SubscriptionGroups", "vip,missing;"},
                        {"KV_FORCE_MANUAL_IAP_RESTORE", "TRUE"}};
    Android::GooglePlayStore::GooglePlayStoreConfigNode node;
    node.plistImportSupportingData = "vip, coins,";
    node.ImportConfigurationFromVantsdk(settings);

    std::string products;
    for (const ProductDefinition& product : node.products)
        products += fmt::format("{}={} ", product.storeProductId, NameOf(product.productType));
    // Products keep the order in which their ids first appear: vip and coins from the supporting
    // data, then noads. vip is in that list and in a group, and the group decides its kind.
    // "missing" has no store id and makes no product.
    EXPECT_EQ(products, "s.vip=Subscription s.coins=Consumable s.noads=NonConsumable ");
    ASSERT_EQ(node.subscriptionGroups.size(), 1u);
    // The group keeps "missing" although no product exists for it, and the empty part after the
    // last semicolon adds no second group.
    EXPECT_EQ(node.subscriptionGroups[0].productIds, (std::vector<std::string>{"vip", "missing"}));
    EXPECT_FALSE(node.enableAutomaticPurchaseRestoration);
    EXPECT_TRUE(node.enableLocalSubscriptionStorage);
}

} // namespace
} // namespace Halvern::InAppPurchases
