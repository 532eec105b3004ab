#pragma once

#include "sdk/purchases/InAppPurchasesProvider.h"
#include "sdk/purchases/google/GoogleInAppPurchasesNativeProxy.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore {

class GoogleInAppPurchasesProvider : public InAppPurchasesProvider, public IGoogleInAppPurchasesProvider {
public:
    std::string Id() const override { return ProviderId; }
    NullableText StoreCountryCode() override;
    bool TestMode() const override { return false; }
    std::shared_ptr<InAppPurchasesProviderConfigNode> ConfigNode() const override;
    bool ShouldAutomaticallyRestorePurchases() const override;

    /// Reports success at once: the plug-in takes requests while it is still connecting.
    void Initialize() override;
    void Deinitialize() override;
    void QueryInventory() override;
    void RestorePurchases(bool shouldConsume) override;
    void Purchase(const IProduct& product) override;
    void Finalize(const IPurchase& purchase) override;
    void ConsumeAll() override;
    void PurchaseSubscription(const std::string& productId, const NullableText& offerId) override;

    ProductRecord CreateProduct(const std::string& productId, const std::string& storeProductId,
                                ProductType type) override;
    PurchaseRecord CreatePurchase(const std::string& productId, std::string_view dataString) override;
    PurchaseRecord CreateFailedPurchase(const std::string& productId, PurchaseFailureReason reason) override;

private:
    // It fills the caches and gives the store's answers.
    friend class GoogleInAppPurchasesNativeProxy;

    /// Throws InvalidOperationError unless the provider is running.
    GoogleInAppPurchasesNativeProxy& NativeProxy() const;
    /// The active subscription of the same group that buying this one replaces, or null.
    PurchaseRecord ShouldUpgradeSubscription(const std::string& productId) const;

    std::shared_ptr<GoogleInAppPurchasesNativeProxy> nativeProxy;
    NullableText cachedStoreCountryCode;
};

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
