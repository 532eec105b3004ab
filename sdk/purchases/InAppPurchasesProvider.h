#pragma once

#include "sdk/purchases/config/InAppPurchasesConfig.h"
#include "sdk/purchases/records/Purchase.h"

namespace Halvern::InAppPurchases {

class InAppPurchasesService;

/// What all stores share: the catalogue, the purchases, and turning the store's answers into the service's events.
/// An override calls the base first and then asks its store. Main thread only.
class InAppPurchasesProvider : public base::Tracked, public virtual IInAppPurchasesProvider {
public:
    using ProductRecord = std::shared_ptr<Product>;
    using PurchaseRecord = std::shared_ptr<InAppPurchases::Purchase>;

    static constexpr char SubscriptionStorageKeyPrefix[] = "VNSUBS_";
    static constexpr char SubscriptionStorageTemplate[] = "VNSUB_{0}";

    virtual bool TestMode() const = 0;
    virtual std::shared_ptr<InAppPurchasesProviderConfigNode> ConfigNode() const = 0;
    virtual bool ShouldAutomaticallyRestorePurchases() const = 0;

    virtual void Initialize();
    virtual void Deinitialize();
    /// Builds the catalogue from the configuration and has the store describe it, unless that has worked before.
    void InitializeProducts();
    virtual void QueryInventory();
    virtual void RestorePurchases(bool shouldConsume);
    virtual void Purchase(const IProduct& product);
    /// Consumes or acknowledges. It begins with PreflightFinalization.
    virtual void Finalize(const IPurchase& purchase) = 0;
    virtual void ConsumeAll();

    virtual ProductRecord CreateProduct(const std::string& productId, const std::string& storeProductId,
                                        ProductType type) = 0;
    virtual PurchaseRecord CreatePurchase(const std::string& productId, std::string_view dataString) = 0;
    virtual PurchaseRecord CreateFailedPurchase(const std::string& productId, PurchaseFailureReason reason) = 0;

    /// Whether the store has described at least one product.
    bool ProductsInitialized() const { return productsInitialized; }
    std::vector<ProductPtr> Products() const;
    std::vector<PurchasePtr> Purchases() const;
    /// These three give null when there is none.
    ProductRecord FindProduct(const std::string& productId) const;
    ProductRecord FindProductByStoreId(const std::string& storeProductId) const;
    PurchaseRecord FindPurchase(const std::string& token) const;
    /// Throws InvalidOperationError when two products share the store id.
    NullableText GetProductId(const std::string& storeProductId) const;

    std::string SubscriptionStorageKey() const { return SubscriptionStorageKeyPrefix + Id(); }
    /// In upper case, as the stored keys have it.
    static std::string Sha1Sum(std::string_view text);

protected:
    static Ref<InAppPurchasesService> Service();
    /// False, after reporting the failure, when there is nothing to send to the store.
    bool PreflightFinalization(const IPurchase& purchase);
    void InvokePurchaseUpdated(const PurchasePtr& purchase);

    // The store's answers.

    void OnInitializationSucceeded();
    void OnInitializationFailed();
    void OnWillDeinitialize();
    void OnDeinitialized();
    void OnProductsInitializationSucceeded();
    void OnProductsInitializationFailed();
    /// After the described products have been updated.
    void OnQueryInventorySucceeded();
    void OnQueryInventoryFailed();
    void OnRestorePurchasesStarted();
    void OnRestorePurchasesSucceeded();
    void OnRestorePurchasesFailed();
    void OnPurchaseUpdated(const PurchaseRecord& purchase);
    /// After the purchase has been marked as finalised.
    void OnPurchaseFinalizationSucceeded(const PurchasePtr& purchase);
    void OnPurchaseFinalizationFailed(const std::string& productId, const std::string& purchaseToken);
    void OnPurchaseFinalizationSkipped(const PurchasePtr& purchase);
    void OnSubscriptionStarted(const PurchasePtr& purchase);
    void OnSubscriptionEnded(const std::string& productId);
    void OnSubscriptionRenewed(const PurchasePtr& purchase);

    OrderedMap<std::string, ProductRecord> productCache;   ///< By product id.
    OrderedMap<std::string, PurchaseRecord> purchaseCache; ///< By token.
    /// From a subscription's product id to those of its whole group.
    OrderedMap<std::string, std::vector<std::string>> subscriptionCache;

private:
    void BuildCatalogue(const std::vector<ProductDefinition>& definitions);
    void BuildGroups(const std::vector<SubscriptionGroupDefinition>& groups);
    void LoadSubscriptions();
    void LoadSubscription(const IProduct& product);
    void SaveSubscriptions();

    bool productsInitialized = false;
};

} // namespace Halvern::InAppPurchases
