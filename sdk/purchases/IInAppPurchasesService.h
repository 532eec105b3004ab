#pragma once

#include "sdk/core/services/CoreService.h"
#include "sdk/purchases/IPurchase.h"

namespace Halvern::InAppPurchases {

struct EventArgs {
    std::string ProviderId;
};

struct ProductEventArgs : EventArgs {
    std::string ProductId;
};

struct PurchaseEventArgs : EventArgs {
    std::string PurchaseToken;
};

struct ProductPurchaseEventArgs : EventArgs {
    std::string ProductId;
    std::string PurchaseToken;
};

/// Buys through the stores' providers. Requests return at once and are answered by events, on the main thread.
class IInAppPurchasesService : public virtual IAsyncCoreService {
public:
    virtual std::vector<ProductPtr> Products() const = 0;
    virtual std::vector<PurchasePtr> Purchases() const = 0;
    virtual std::vector<Ref<IInAppPurchasesProvider>> Providers() const = 0;

    // Look-ups answer none or false for an id that nothing has.

    virtual Ref<IInAppPurchasesProvider> DefaultProvider() const = 0;
    virtual bool ProductsInitialized(const std::string& providerId) const = 0;
    virtual bool TestMode(const std::string& providerId) const = 0;
    virtual NullableText StoreCountryCode(const std::string& providerId) const = 0;
    template <class T>
    Ref<T> GetProvider() const {
        for (const Ref<IInAppPurchasesProvider>& provider : Providers()) {
            if (const Ref<T> match = provider.As<T>())
                return match;
        }
        return {};
    }
    virtual Ref<IInAppPurchasesProvider> GetProvider(const std::string& providerId) const = 0;
    virtual ProductPtr GetProduct(const std::string& productId) const = 0;
    virtual ProductPtr GetProduct(const std::string& providerId, const std::string& productId) const = 0;
    virtual PurchasePtr GetPurchase(const std::string& purchaseToken) const = 0;

    /// This and RestorePurchases are ignored while a provider still owes its answer to the last such request.
    virtual void InitializeProducts() = 0;
    virtual void RestorePurchases(bool shouldConsume = true) = 0;
    /// From the default provider.
    virtual void Purchase(const std::string& productId) = 0;
    virtual void Purchase(const std::string& providerId, const std::string& productId) = 0;
    virtual void Purchase(const ProductPtr& product) = 0;
    /// Consumes or acknowledges.
    virtual void Finalize(const std::string& purchaseToken) = 0;
    virtual void Finalize(const PurchasePtr& purchase) = 0;

    Event<const EventArgs&> ProviderInitializationSucceeded, ProviderInitializationFailed;
    Event<const EventArgs&> ProviderWillDeinitialize, ProviderDeinitialized;

    Event<> ProductsInitializationStarted, ProductsInitializationFinished;
    Event<const EventArgs&> WillInitializeProducts, ProductsInitializationSucceeded, ProductsInitializationFailed;

    Event<> RestorePurchasesStarted, RestorePurchasesFinished;
    Event<const EventArgs&> WillRestorePurchases, RestorePurchasesSucceeded, RestorePurchasesFailed;

    Event<const ProductEventArgs&> WillPurchase;
    /// A purchase that succeeded is finalised first, and arrives here after PurchaseFinalizationSucceeded.
    Event<const PurchasePtr&> PurchaseUpdated;

    Event<const PurchaseEventArgs&> WillFinalizePurchase;
    Event<const PurchasePtr&> PurchaseFinalizationSucceeded, PurchaseFinalizationSkipped;
    Event<const ProductPurchaseEventArgs&> PurchaseFinalizationFailed;

    Event<const PurchasePtr&> SubscriptionStarted, SubscriptionRenewed;
    Event<const ProductEventArgs&> SubscriptionEnded;
};

} // namespace Halvern::InAppPurchases
