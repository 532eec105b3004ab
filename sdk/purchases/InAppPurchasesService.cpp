#include "sdk/purchases/InAppPurchasesService.h"

#include "sdk/core/Core.h"
#include "sdk/core/types/ReflectionUtility.h"
#include "sdk/purchases/InAppPurchasesProvider.h"
#include "sdk/purchases/LogOrigin.h"
#include "sdk/purchases/config/InAppPurchasesConfig.h"

namespace Halvern::InAppPurchases {
namespace {

/// Apple, then Google, then the other stores as they were registered.
std::vector<std::string> DefaultProviderOrder() {
    TypeFilter filter;
    filter.includeAbstract = filter.includeInterfaces = true;
    std::vector<const Type*> stores = ReflectionUtility::GetInheritingTypes<IInAppPurchasesProvider>(filter);
    std::ranges::stable_sort(stores, {}, [](const Type* store) {
        if (store == &base::TypeOf<Apple::AppStore::IAppleInAppPurchasesProvider>())
            return 0;
        return store == &base::TypeOf<Android::GooglePlayStore::IGoogleInAppPurchasesProvider>() ? 1 : 2;
    });
    std::vector<std::string> names;
    for (const Type* store : stores) {
        if (ReflectionUtility::IsInterface(*store))
            names.push_back(store->name);
    }
    return names;
}

/// Null when no provider class is of the named type.
std::shared_ptr<InAppPurchasesProvider> CreateProvider(const std::string& typeName) {
    const Type* wanted = ReflectionUtility::GetTypeIncludingFormerNames(typeName);
    for (const Type* candidate : ReflectionUtility::GetInheritingTypes<InAppPurchasesProvider>()) {
        if (wanted && candidate->Is(*wanted))
            return ReflectionUtility::CreateInstance(candidate).As<InAppPurchasesProvider>();
    }
    return nullptr;
}

/// True when nobody owes an answer any more.
bool StrikeOff(std::vector<std::string>& awaiting, const std::string& providerId) {
    if (const auto found = std::ranges::find(awaiting, providerId); found != awaiting.end())
        awaiting.erase(found);
    return awaiting.empty();
}

template <class Pointer, class Predicate>
Pointer First(const std::vector<Pointer>& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found != items.end() ? *found : nullptr;
}

} // namespace

void InAppPurchasesService::Initialize() {
    Log::InfoFormat("{0}::Initialize", Origin(*this));
    WillInitialize();

    providers.clear();
    std::string names;
    for (const std::string& typeName : ProviderOrder()) {
        if (const ProviderPtr provider = CreateProvider(typeName)) {
            providers.push_back(provider);
            names += (names.empty() ? "" : "\n") + FullName(typeid(*provider));
        }
    }
    Log::InfoFormat("{0}::Initialize Initializing available providers: \n{1}", Origin(*this), names);
    for (const ProviderPtr& provider : std::vector(providers))
        provider->Initialize();

    isInitialized = true;
    InitializationSucceeded();
}

std::vector<std::string> InAppPurchasesService::ProviderOrder() const {
    using Node = InAppPurchasesServiceConfigNode;
    const auto node = Core::Config()->GetConfigNode<Node>(Node::ConfigKey);
    if (!node->providerOrder.empty())
        return node->providerOrder;
    Log::WarningFormat("{0}::Initialize Service not configured, generating default provider order.", Origin(*this));
    return DefaultProviderOrder();
}

void InAppPurchasesService::Deinitialize() {
    Log::InfoFormat("{0}::Deinitialize", Origin(*this));
    WillDeinitialize();
    for (const ProviderPtr& provider : std::vector(providers))
        provider->Deinitialize();
    Deinitialized();
}

std::vector<ProductPtr> InAppPurchasesService::Products() const {
    std::vector<ProductPtr> products;
    for (const ProviderPtr& provider : providers)
        std::ranges::copy(provider->Products(), std::back_inserter(products));
    return products;
}

std::vector<PurchasePtr> InAppPurchasesService::Purchases() const {
    std::vector<PurchasePtr> purchases;
    for (const ProviderPtr& provider : providers)
        std::ranges::copy(provider->Purchases(), std::back_inserter(purchases));
    return purchases;
}

std::vector<Ref<IInAppPurchasesProvider>> InAppPurchasesService::Providers() const {
    std::vector<Ref<IInAppPurchasesProvider>> handles;
    for (const ProviderPtr& provider : providers)
        handles.emplace_back(provider.get());
    return handles;
}

std::vector<std::string> InAppPurchasesService::ProviderIds() const {
    std::vector<std::string> ids;
    for (const ProviderPtr& provider : providers)
        ids.push_back(provider->Id());
    return ids;
}

Ref<IInAppPurchasesProvider> InAppPurchasesService::DefaultProvider() const {
    return providers.empty() ? nullptr : providers.front().get();
}

InAppPurchasesService::ProviderPtr InAppPurchasesService::FindProvider(const std::string& providerId) const {
    return First(providers, [&](const ProviderPtr& provider) { return provider->Id() == providerId; });
}

Ref<IInAppPurchasesProvider> InAppPurchasesService::GetProvider(const std::string& providerId) const {
    return FindProvider(providerId).get();
}

bool InAppPurchasesService::ProductsInitialized(const std::string& providerId) const {
    const ProviderPtr provider = FindProvider(providerId);
    return provider && provider->ProductsInitialized();
}

bool InAppPurchasesService::TestMode(const std::string& providerId) const {
    const ProviderPtr provider = FindProvider(providerId);
    return provider && provider->TestMode();
}

NullableText InAppPurchasesService::StoreCountryCode(const std::string& providerId) const {
    const ProviderPtr provider = FindProvider(providerId);
    return provider ? provider->StoreCountryCode() : std::nullopt;
}

ProductPtr InAppPurchasesService::GetProduct(const std::string& productId) const {
    return First(Products(), [&](const ProductPtr& product) { return product->Id() == productId; });
}

ProductPtr InAppPurchasesService::GetProduct(const std::string& providerId, const std::string& productId) const {
    return First(Products(), [&](const ProductPtr& product) {
        return product->Id() == productId && product->Provider()->Id() == providerId;
    });
}

PurchasePtr InAppPurchasesService::GetPurchase(const std::string& purchaseToken) const {
    return First(Purchases(), [&](const PurchasePtr& purchase) { return purchase->Token() == purchaseToken; });
}

void InAppPurchasesService::InitializeProducts() {
    Log::InfoFormat("{0}::InitializeProducts", Origin(*this));
    if (!providersAwaitingProductInitialization.empty())
        return;
    ProductsInitializationStarted();
    providersAwaitingProductInitialization = ProviderIds();
    for (const ProviderPtr& provider : std::vector(providers))
        provider->InitializeProducts();
}

void InAppPurchasesService::RestorePurchases(bool shouldConsume) {
    Log::InfoFormat("{0}::RestorePurchases", Origin(*this));
    if (!providersAwaitingPurchaseRestoration.empty())
        return;
    RestorePurchasesStarted();
    providersAwaitingPurchaseRestoration = ProviderIds();
    for (const ProviderPtr& provider : std::vector(providers))
        provider->RestorePurchases(shouldConsume);
}

void InAppPurchasesService::Purchase(const std::string& productId) {
    Purchase(providers.empty() ? "" : providers.front()->Id(), productId);
}

void InAppPurchasesService::Purchase(const std::string& providerId, const std::string& productId) {
    if (const ProductPtr product = GetProduct(providerId, productId); product && product->Initialized())
        return Purchase(product);
    Log::ErrorFormat("{0}::Purchase Product not initialized: {1} for provider: {2}", Origin(*this), productId,
                     providerId);
    if (const ProviderPtr provider = FindProvider(providerId)) {
        WillPurchase({{providerId}, productId});
        PurchaseUpdated(provider->CreateFailedPurchase(productId, PurchaseFailureReason::ProductNotConfigured));
    }
}

void InAppPurchasesService::Purchase(const ProductPtr& product) {
    Log::InfoFormat("{0}::Purchase", Origin(*this));
    product->Provider().As<InAppPurchasesProvider>()->Purchase(*product);
}

void InAppPurchasesService::Finalize(const std::string& purchaseToken) {
    if (const PurchasePtr purchase = GetPurchase(purchaseToken))
        return Finalize(purchase);
    Log::InfoFormat("{0}::Finalize", Origin(*this));
    WillFinalizePurchase({{UnknownProviderIdentifier}, purchaseToken});
    Log::ErrorFormat("{0}::Finalize No finalizable purchases found with token: {1}", Origin(*this), purchaseToken);
    PurchaseFinalizationFailed({{UnknownProviderIdentifier}, "", purchaseToken});
}

void InAppPurchasesService::Finalize(const PurchasePtr& purchase) {
    Log::InfoFormat("{0}::Finalize", Origin(*this));
    purchase->Provider().As<InAppPurchasesProvider>()->Finalize(*purchase);
}

void InAppPurchasesService::InvokeProductsInitializationSucceeded(const EventArgs& args) {
    ProductsInitializationSucceeded(args);
    HandleProductsInitializationFinished(args);
}

void InAppPurchasesService::InvokeProductsInitializationFailed(const EventArgs& args) {
    ProductsInitializationFailed(args);
    HandleProductsInitializationFinished(args);
}

void InAppPurchasesService::InvokeRestorePurchasesSucceeded(const EventArgs& args) {
    RestorePurchasesSucceeded(args);
    HandlePurchaseRestorationFinished(args);
}

void InAppPurchasesService::InvokeRestorePurchasesFailed(const EventArgs& args) {
    RestorePurchasesFailed(args);
    HandlePurchaseRestorationFinished(args);
}

void InAppPurchasesService::HandleProductsInitializationFinished(const EventArgs& args) {
    if (StrikeOff(providersAwaitingProductInitialization, args.ProviderId))
        ProductsInitializationFinished();
}

void InAppPurchasesService::HandlePurchaseRestorationFinished(const EventArgs& args) {
    if (StrikeOff(providersAwaitingPurchaseRestoration, args.ProviderId))
        RestorePurchasesFinished();
}

} // namespace Halvern::InAppPurchases
