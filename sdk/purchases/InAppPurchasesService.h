#pragma once

#include "sdk/purchases/IInAppPurchasesService.h"

namespace Halvern::InAppPurchases {

class InAppPurchasesProvider;

/// Owns the stores' providers and hands each request to the right one. They answer by raising its events.
class InAppPurchasesService : public ServiceObject, public virtual IInAppPurchasesService {
public:
    static constexpr char UnknownProviderIdentifier[] = "unknownProvider";

    /// A second call replaces the providers.
    void Initialize() override;
    void Deinitialize() override;

    std::vector<ProductPtr> Products() const override;
    std::vector<PurchasePtr> Purchases() const override;
    std::vector<Ref<IInAppPurchasesProvider>> Providers() const override;
    Ref<IInAppPurchasesProvider> DefaultProvider() const override;
    bool ProductsInitialized(const std::string& providerId) const override;
    bool TestMode(const std::string& providerId) const override;
    NullableText StoreCountryCode(const std::string& providerId) const override;
    using IInAppPurchasesService::GetProvider;
    Ref<IInAppPurchasesProvider> GetProvider(const std::string& providerId) const override;
    ProductPtr GetProduct(const std::string& productId) const override;
    ProductPtr GetProduct(const std::string& providerId, const std::string& productId) const override;
    PurchasePtr GetPurchase(const std::string& purchaseToken) const override;

    void InitializeProducts() override;
    void RestorePurchases(bool shouldConsume = true) override;
    void Purchase(const std::string& productId) override;
    void Purchase(const std::string& providerId, const std::string& productId) override;
    void Purchase(const ProductPtr& product) override;
    void Finalize(const std::string& purchaseToken) override;
    void Finalize(const PurchasePtr& purchase) override;

    // For providers: the answers that may end a pass.

    void InvokeProductsInitializationSucceeded(const EventArgs& args);
    void InvokeProductsInitializationFailed(const EventArgs& args);
    void InvokeRestorePurchasesSucceeded(const EventArgs& args);
    void InvokeRestorePurchasesFailed(const EventArgs& args);

private:
    using ProviderPtr = std::shared_ptr<InAppPurchasesProvider>;

    std::vector<std::string> ProviderOrder() const;
    std::vector<std::string> ProviderIds() const;
    ProviderPtr FindProvider(const std::string& providerId) const;
    void HandleProductsInitializationFinished(const EventArgs& args);
    void HandlePurchaseRestorationFinished(const EventArgs& args);

    std::vector<ProviderPtr> providers;
    std::vector<std::string> providersAwaitingProductInitialization;
    std::vector<std::string> providersAwaitingPurchaseRestoration;
};

} // namespace Halvern::InAppPurchases
