// Subscriptions outlast the run in the preferences: one value each, and an index of their store ids' digests.

#include "base/Digest.h"
#include "base/text/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/purchases/InAppPurchasesProvider.h"
#include "sdk/purchases/InAppPurchasesService.h"
#include "sdk/purchases/LogOrigin.h"

namespace Halvern::InAppPurchases {
namespace {

using engine::Preferences;

std::string KeyOf(const IProduct& product) {
    return InAppPurchasesProvider::Sha1Sum(
        base::Format(InAppPurchasesProvider::SubscriptionStorageTemplate, {product.StoreId()}));
}

} // namespace

std::string InAppPurchasesProvider::Sha1Sum(std::string_view text) {
    return base::ToUpper(base::Sha1(text));
}

void InAppPurchasesProvider::LoadSubscriptions() {
    if (!ConfigNode()->enableLocalSubscriptionStorage || !Preferences::Has(SubscriptionStorageKey()))
        return;
    const std::string index = Preferences::GetString(SubscriptionStorageKey());
    Log::InfoFormat("{0}::LoadSubscriptions subsString: {1}", Origin(*this), index);
    const std::vector<std::string> hashes = base::Split(index, '|');
    for (const ProductPtr& product : Products()) {
        if (product->Type() == ProductType::Subscription && std::ranges::count(hashes, Sha1Sum(product->StoreId())) > 0)
            LoadSubscription(*product);
    }
    SaveSubscriptions();
}

void InAppPurchasesProvider::LoadSubscription(const IProduct& product) {
    const std::string key = KeyOf(product);
    if (!Preferences::Has(key))
        return;
    const std::string value = Preferences::GetString(key);
    const PurchaseRecord stored = CreatePurchase(product.Id(), value);
    Log::InfoFormat("{0}::LoadSubscriptions key: {1}\nvalue: {2}", Origin(*this), key, value);
    if (stored->Token().empty())
        return;
    if (const PurchaseRecord held = FindPurchase(stored->Token()))
        return held->MarkCached();
    purchaseCache[stored->Token()] = stored;
    if (!stored->SubscriptionInfo() || !stored->SubscriptionInfo()->Active())
        Service()->SubscriptionEnded({{Id()}, product.Id()});
}

void InAppPurchasesProvider::SaveSubscriptions() {
    std::vector<std::string> hashes;
    for (const auto& [token, purchase] : purchaseCache) {
        const auto info = purchase->SubscriptionInfo();
        if (purchase->TypeOfProduct() != ProductType::Subscription || !info ||
            info->State() == SubscriptionState::Inactive)
            continue;
        const std::string key = KeyOf(*purchase->Product());
        const std::string value = purchase->GetSaveData();
        Preferences::SetString(key, value);
        hashes.push_back(Sha1Sum(purchase->Product()->StoreId()));
        Log::InfoFormat("{0}::SaveSubscriptions key: {1}\nvalue: {2}", Origin(*this), key, value);
    }
    const std::string index = fmt::format("{}", fmt::join(hashes, "|"));
    Preferences::SetString(SubscriptionStorageKey(), index);
    Preferences::Save();
    Log::InfoFormat("{0}::SaveSubscriptions subsString: {1}", Origin(*this), index);
}

} // namespace Halvern::InAppPurchases
