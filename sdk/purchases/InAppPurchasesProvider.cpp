#include "sdk/purchases/InAppPurchasesProvider.h"

#include "sdk/core/Core.h"
#include "sdk/purchases/InAppPurchasesService.h"
#include "sdk/purchases/LogOrigin.h"

#include <ranges>

namespace Halvern::InAppPurchases {

Ref<InAppPurchasesService> InAppPurchasesProvider::Service() {
    return Core::GetService<IInAppPurchasesService>().As<InAppPurchasesService>();
}

void InAppPurchasesProvider::Initialize() {
    Log::InfoFormat("{0}::Initialize", Origin(*this));
}

void InAppPurchasesProvider::Deinitialize() {
    Log::InfoFormat("{0}::Deinitialize", Origin(*this));
    productCache.Clear();
    purchaseCache.Clear();
    subscriptionCache.Clear();
    productsInitialized = false;
    OnDeinitialized();
}

void InAppPurchasesProvider::InitializeProducts() {
    Log::InfoFormat("{0}::InitializeProducts", Origin(*this));
    Service()->WillInitializeProducts({Id()});
    if (!productCache.IsEmpty() && productsInitialized)
        return Service()->InvokeProductsInitializationSucceeded({Id()});

    const auto node = ConfigNode();
    BuildCatalogue(node->products);
    BuildGroups(node->subscriptionGroups);
    LoadSubscriptions();
    if (!productsInitialized)
        QueryInventory();
}

void InAppPurchasesProvider::BuildCatalogue(const std::vector<ProductDefinition>& definitions) {
    for (const auto& [productId, storeProductId, type] : definitions) {
        if (type == ProductType::None) {
            Log::InfoFormat("{0}::InitializeProducts Product with ProductId: {1} was configured without its type "
                            "(ProductType = None). Check your config if it was not intended.",
                            Origin(*this), productId);
        }
        productCache[productId] = CreateProduct(productId, storeProductId, type);
    }
}

void InAppPurchasesProvider::BuildGroups(const std::vector<SubscriptionGroupDefinition>& groups) {
    std::string listing = groups.empty() ? " 0" : "";
    for (const SubscriptionGroupDefinition& group : groups) {
        for (const std::string& productId : group.productIds) {
            if (productCache.Contains(productId))
                subscriptionCache[productId] = group.productIds;
        }
        listing += fmt::format("\n{}", fmt::join(group.productIds, ", "));
    }
    Log::InfoFormat("{0}::InitializeProducts Subscription groups:{1}", Origin(*this), listing);
}

void InAppPurchasesProvider::QueryInventory() {
    Log::InfoFormat("{0}::QueryInventory", Origin(*this));
}

void InAppPurchasesProvider::RestorePurchases(bool) {
    Log::InfoFormat("{0}::RestorePurchases", Origin(*this));
    Service()->WillRestorePurchases({Id()});
}

void InAppPurchasesProvider::Purchase(const IProduct& product) {
    Log::InfoFormat("{0}::Purchase productId: {1}", Origin(*this), product.Id());
    Service()->WillPurchase({{Id()}, product.Id()});
}

void InAppPurchasesProvider::ConsumeAll() {
    Log::InfoFormat("{0}::ConsumeAll", Origin(*this));
}

std::vector<ProductPtr> InAppPurchasesProvider::Products() const {
    const auto products = std::views::values(productCache);
    return {products.begin(), products.end()};
}

std::vector<PurchasePtr> InAppPurchasesProvider::Purchases() const {
    const auto purchases = std::views::values(purchaseCache);
    return {purchases.begin(), purchases.end()};
}

InAppPurchasesProvider::ProductRecord InAppPurchasesProvider::FindProduct(const std::string& productId) const {
    const ProductRecord* found = productCache.Find(productId);
    return found ? *found : nullptr;
}

InAppPurchasesProvider::ProductRecord
InAppPurchasesProvider::FindProductByStoreId(const std::string& storeProductId) const {
    for (const auto& [id, product] : productCache) {
        if (product->StoreId() == storeProductId)
            return product;
    }
    return nullptr;
}

InAppPurchasesProvider::PurchaseRecord InAppPurchasesProvider::FindPurchase(const std::string& token) const {
    const PurchaseRecord* found = purchaseCache.Find(token);
    return found ? *found : nullptr;
}

NullableText InAppPurchasesProvider::GetProductId(const std::string& storeProductId) const {
    if (std::ranges::count(Products(), storeProductId, &IProduct::StoreId) > 1)
        throw base::InvalidOperationError("More than one product has the store id " + storeProductId);
    const ProductRecord product = FindProductByStoreId(storeProductId);
    return product ? NullableText(product->Id()) : std::nullopt;
}

bool InAppPurchasesProvider::PreflightFinalization(const IPurchase& purchase) {
    Log::InfoFormat("{0}::Finalize", Origin(*this));
    Service()->WillFinalizePurchase({{Id()}, purchase.Token()});
    const ProductPtr product = purchase.Product();
    if (product && !purchase.Finalized())
        return true;
    Log::ErrorFormat("{0}::Finalize Provided purchase couldn't be finalized. Purchase.Token: {1}", Origin(*this),
                     purchase.Token());
    Service()->PurchaseFinalizationFailed({{Id()}, product ? product->Id() : "", purchase.Token()});
    return false;
}

void InAppPurchasesProvider::InvokePurchaseUpdated(const PurchasePtr& purchase) {
    Service()->PurchaseUpdated(purchase);
}

void InAppPurchasesProvider::OnInitializationSucceeded() {
    Log::InfoFormat("{0}::OnInitializationSucceeded", Origin(*this));
    Service()->ProviderInitializationSucceeded({Id()});
}

void InAppPurchasesProvider::OnInitializationFailed() {
    Log::InfoFormat("{0}::OnInitializationFailed", Origin(*this));
    Service()->ProviderInitializationFailed({Id()});
}

void InAppPurchasesProvider::OnWillDeinitialize() {
    Log::InfoFormat("{0}::OnWillDeinitialize", Origin(*this));
    Service()->ProviderWillDeinitialize({Id()});
}

void InAppPurchasesProvider::OnDeinitialized() {
    Log::InfoFormat("{0}::OnDeinitialized", Origin(*this));
    Service()->ProviderDeinitialized({Id()});
}

void InAppPurchasesProvider::OnProductsInitializationSucceeded() {
    Log::InfoFormat("{0}::OnProductsInitializationSucceeded", Origin(*this));
    Service()->InvokeProductsInitializationSucceeded({Id()});
}

void InAppPurchasesProvider::OnProductsInitializationFailed() {
    Log::InfoFormat("{0}::OnProductsInitializationFailed", Origin(*this));
    Service()->InvokeProductsInitializationFailed({Id()});
}

void InAppPurchasesProvider::OnQueryInventorySucceeded() {
    Log::InfoFormat("{0}::OnQueryInventorySucceeded", Origin(*this));
    if (std::ranges::none_of(Products(), &IProduct::Initialized)) {
        Log::InfoFormat("{0}::OnQueryInventorySucceeded Successfully returned 0 details.", Origin(*this));
        productsInitialized = false;
        return Service()->InvokeProductsInitializationFailed({Id()});
    }
    if (std::exchange(productsInitialized, true))
        return;
    Service()->InvokeProductsInitializationSucceeded({Id()});
    if (ShouldAutomaticallyRestorePurchases())
        RestorePurchases(true);
}

void InAppPurchasesProvider::OnQueryInventoryFailed() {
    Log::InfoFormat("{0}::OnQueryInventoryFailed", Origin(*this));
    productsInitialized = false;
    Service()->InvokeProductsInitializationFailed({Id()});
}

void InAppPurchasesProvider::OnRestorePurchasesStarted() {
    Log::InfoFormat("{0}::OnRestorePurchasesStarted", Origin(*this));
}

void InAppPurchasesProvider::OnRestorePurchasesSucceeded() {
    Log::InfoFormat("{0}::OnRestorePurchasesSucceeded", Origin(*this));
    Service()->InvokeRestorePurchasesSucceeded({Id()});
}

void InAppPurchasesProvider::OnRestorePurchasesFailed() {
    Log::InfoFormat("{0}::OnRestorePurchasesFailed", Origin(*this));
    Service()->InvokeRestorePurchasesFailed({Id()});
}

void InAppPurchasesProvider::OnPurchaseUpdated(const PurchaseRecord& purchase) {
    Log::InfoFormat("{0}::OnPurchaseUpdated State: {1} ProductId: {2}", Origin(*this), NameOf(purchase->State()),
                    purchase->ProductId());
    const bool automatic =
        purchase->State() == PurchaseState::Succeeded && ConfigNode()->shouldFinalizePurchasesAutomatically;
    if (automatic && !purchase->Finalized())
        Finalize(*purchase);
    else if (automatic && purchase->TypeOfProduct() == ProductType::Consumable)
        InvokePurchaseUpdated(CreateFailedPurchase(purchase->ProductId(), PurchaseFailureReason::AlreadyFinalized));
    else
        InvokePurchaseUpdated(purchase);
}

void InAppPurchasesProvider::OnPurchaseFinalizationSucceeded(const PurchasePtr& purchase) {
    Log::InfoFormat("{0}::OnPurchaseFinalizationSucceeded", Origin(*this));
    Service()->PurchaseFinalizationSucceeded(purchase);
    if (ConfigNode()->shouldFinalizePurchasesAutomatically)
        InvokePurchaseUpdated(purchase);
}

void InAppPurchasesProvider::OnPurchaseFinalizationFailed(const std::string& productId,
                                                          const std::string& purchaseToken) {
    Log::InfoFormat("{0}::OnPurchaseFinalizationFailed", Origin(*this));
    Service()->PurchaseFinalizationFailed({{Id()}, productId, purchaseToken});
    if (ConfigNode()->shouldFinalizePurchasesAutomatically)
        InvokePurchaseUpdated(CreateFailedPurchase(productId, PurchaseFailureReason::ConsumeFailed));
}

void InAppPurchasesProvider::OnPurchaseFinalizationSkipped(const PurchasePtr& purchase) {
    Log::InfoFormat("{0}::OnPurchaseFinalizationSkipped", Origin(*this));
    Service()->PurchaseFinalizationSkipped(purchase);
}

void InAppPurchasesProvider::OnSubscriptionStarted(const PurchasePtr& purchase) {
    Log::InfoFormat("{0}::OnSubscriptionStarted", Origin(*this));
    Service()->SubscriptionStarted(purchase);
}

void InAppPurchasesProvider::OnSubscriptionEnded(const std::string& productId) {
    Log::InfoFormat("{0}::OnSubscriptionEnded", Origin(*this));
    Service()->SubscriptionEnded({{Id()}, productId});
}

void InAppPurchasesProvider::OnSubscriptionRenewed(const PurchasePtr& purchase) {
    Log::InfoFormat("{0}::OnSubscriptionRenewed", Origin(*this));
    Service()->SubscriptionRenewed(purchase);
}

} // namespace Halvern::InAppPurchases
