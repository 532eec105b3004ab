#include "sdk/purchases/google/GoogleInAppPurchasesProvider.h"

#include "base/text/Text.h"
#include "sdk/purchases/InAppPurchasesService.h"
#include "sdk/purchases/LogOrigin.h"
#include "sdk/purchases/google/GoogleProduct.h"
#include "sdk/purchases/google/GooglePurchase.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore {

NullableText GoogleInAppPurchasesProvider::StoreCountryCode() {
    if (nativeProxy && base::Trim(cachedStoreCountryCode.value_or("")).empty())
        cachedStoreCountryCode = nativeProxy->GetStoreCountryCode();
    return cachedStoreCountryCode;
}

std::shared_ptr<InAppPurchasesProviderConfigNode> GoogleInAppPurchasesProvider::ConfigNode() const {
    return GooglePlayStoreConfigNode::Read();
}

bool GoogleInAppPurchasesProvider::ShouldAutomaticallyRestorePurchases() const {
    return GooglePlayStoreConfigNode::Read()->enableAutomaticPurchaseRestoration;
}

GoogleInAppPurchasesNativeProxy& GoogleInAppPurchasesProvider::NativeProxy() const {
    if (!nativeProxy)
        throw base::InvalidOperationError("The Google Play provider is not running.");
    return *nativeProxy;
}

void GoogleInAppPurchasesProvider::Initialize() {
    InAppPurchasesProvider::Initialize();
    nativeProxy = std::make_shared<GoogleInAppPurchasesNativeProxy>(*this);
    nativeProxy->Initialize();
    OnInitializationSucceeded();
}

void GoogleInAppPurchasesProvider::Deinitialize() {
    OnWillDeinitialize();
    if (const auto proxy = std::exchange(nativeProxy, nullptr))
        proxy->Deinitialize();
    InAppPurchasesProvider::Deinitialize();
}

void GoogleInAppPurchasesProvider::QueryInventory() {
    InAppPurchasesProvider::QueryInventory();
    std::vector<std::string> oneTime, subscriptions;
    for (const auto& [id, product] : productCache) {
        if (product->Type() != ProductType::None && !product->StoreId().empty())
            (product->Type() == ProductType::Subscription ? subscriptions : oneTime).push_back(product->StoreId());
    }
    NativeProxy().QueryInventory(oneTime, subscriptions);
}

void GoogleInAppPurchasesProvider::RestorePurchases(bool shouldConsume) {
    InAppPurchasesProvider::RestorePurchases(shouldConsume);
    NativeProxy().QueryPurchases();
}

void GoogleInAppPurchasesProvider::Purchase(const IProduct& product) {
    InAppPurchasesProvider::Purchase(product);
    if (const PurchaseRecord replaced = ShouldUpgradeSubscription(product.Id()))
        NativeProxy().Purchase(product.StoreId(), replaced->Product()->StoreId(), replaced->Token());
    else
        NativeProxy().Purchase(product.StoreId());
}

void GoogleInAppPurchasesProvider::Finalize(const IPurchase& purchase) {
    if (!PreflightFinalization(purchase))
        return;
    if (purchase.Product()->Type() == ProductType::Consumable)
        NativeProxy().Consume(purchase.Product()->StoreId(), purchase.Token());
    else
        NativeProxy().Acknowledge(purchase.Product()->StoreId(), purchase.Token());
}

void GoogleInAppPurchasesProvider::ConsumeAll() {
    InAppPurchasesProvider::ConsumeAll();
    for (const PurchasePtr& purchase : Purchases()) {
        if (purchase->Product()->Type() != ProductType::Subscription && !purchase->Finalized())
            NativeProxy().Consume(purchase->Product()->StoreId(), purchase->Token());
    }
}

void GoogleInAppPurchasesProvider::PurchaseSubscription(const std::string& productId, const NullableText& offerId) {
    if (!offerId) {
        Log::InfoFormat("{0}::PurchaseSubscription offerId is null, falling back to regular purchase", Origin(*this));
        return Service()->Purchase(Id(), productId);
    }
    Log::InfoFormat("{0}::PurchaseSubscription", Origin(*this));
    Service()->WillPurchase({{Id()}, productId});

    const auto product = std::dynamic_pointer_cast<GoogleProduct>(FindProduct(productId));
    if (const NullableText token = product ? product->FindOfferToken(*offerId) : std::nullopt) {
        const PurchaseRecord replaced = ShouldUpgradeSubscription(productId);
        if (!replaced)
            return NativeProxy().PurchaseSubscription(product->StoreId(), *token);
        return NativeProxy().PurchaseSubscription(product->StoreId(), replaced->Product()->StoreId(), replaced->Token(),
                                                  *token);
    }

    if (product)
        Log::ErrorFormat("{0}::PurchaseSubscription Product: {1} doesn't contain definition for offerId: {2}",
                         Origin(*this), productId, offerId);
    else
        Log::ErrorFormat("{0}::PurchaseSubscription Product not initialized: {1}", Origin(*this), productId);
    InvokePurchaseUpdated(CreateFailedPurchase(productId, PurchaseFailureReason::ProductNotConfigured));
}

auto GoogleInAppPurchasesProvider::ShouldUpgradeSubscription(const std::string& productId) const -> PurchaseRecord {
    const std::vector<std::string>* group = subscriptionCache.Find(productId);
    if (!group)
        return nullptr;
    for (const std::string& member : *group) {
        PurchaseRecord latest;
        for (const auto& [token, purchase] : purchaseCache) {
            const bool active = purchase->TypeOfProduct() == ProductType::Subscription &&
                                purchase->SubscriptionInfo() && purchase->SubscriptionInfo()->Active();
            if (active && purchase->ProductId() == member && (!latest || purchase->Date() > latest->Date()))
                latest = purchase;
        }
        if (latest)
            return latest;
    }
    return nullptr;
}

auto GoogleInAppPurchasesProvider::CreateProduct(const std::string& productId, const std::string& storeProductId,
                                                 ProductType type) -> ProductRecord {
    return std::make_shared<GoogleProduct>(this, productId, storeProductId, type);
}

auto GoogleInAppPurchasesProvider::CreatePurchase(const std::string& productId, std::string_view dataString)
    -> PurchaseRecord {
    return std::make_shared<GooglePurchase>(*this, productId, dataString);
}

auto GoogleInAppPurchasesProvider::CreateFailedPurchase(const std::string& productId, PurchaseFailureReason reason)
    -> PurchaseRecord {
    return std::make_shared<GoogleFailedPurchase>(*this, productId, reason);
}

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
