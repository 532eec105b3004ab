#include "sdk/purchases/google/GoogleInAppPurchasesNativeProxy.h"

#include "platform/bridge/Bridge.h"
#include "platform/bridge/JavaList.h"
#include "sdk/core/frame/ThreadUtility.h"
#include "sdk/purchases/LogOrigin.h"
#include "sdk/purchases/google/GoogleInAppPurchasesProvider.h"
#include "sdk/purchases/google/GoogleProduct.h"
#include "sdk/purchases/google/GooglePurchase.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore {

using platform::JavaObject, platform::JavaObjectPtr, platform::JavaValue;

GoogleInAppPurchasesNativeProxy::GoogleInAppPurchasesNativeProxy(GoogleInAppPurchasesProvider& provider)
    : provider(provider) {}

void GoogleInAppPurchasesNativeProxy::Initialize() {
    javaComponent = platform::Bridge::Class(JavaComponentClassName)->Call("getInstance").AsObject();
    javaComponent->Call("setListener", MakeListener());
    javaComponent->Call("initialize");
}

void GoogleInAppPurchasesNativeProxy::Deinitialize() {
    javaComponent->Call("destroy");
    javaComponent = nullptr;
    EndLifetime();
}

JavaObjectPtr GoogleInAppPurchasesNativeProxy::MakeListener() {
    using Proxy = GoogleInAppPurchasesNativeProxy;
    const JavaObjectPtr listener = JavaObject::Make();
    const auto listen = [&](const char* name, void (Proxy::*method)(Arguments)) {
        // The hold is for handlers that stop the SDK in the middle of an answer.
        const Callback<Arguments> work{
            this, [this, method](Arguments arguments) { (*shared_from_this().*method)(arguments); }};
        listener->Define(name, [work](Arguments arguments) {
            ThreadUtility::ExecuteOnMainThread([work, arguments] { work(arguments); });
        });
    };
    listen("InitializeSucceeded", &Proxy::OnInitializeSucceeded);
    listen("InitializeFailed", &Proxy::OnInitializeFailed);
    listen("QueryInventorySucceeded", &Proxy::OnQueryInventorySucceeded);
    listen("QueryInventoryFailed", &Proxy::OnQueryInventoryFailed);
    listen("QueryPurchasesStarted", &Proxy::OnQueryPurchasesStarted);
    listen("QueryPurchasesSucceeded", &Proxy::OnQueryPurchasesSucceeded);
    listen("QueryPurchasesFailed", &Proxy::OnQueryPurchasesFailed);
    listen("PurchaseUpdated", &Proxy::OnPurchaseUpdated);
    listen("ConsumeSucceeded", &Proxy::OnConsumeSucceeded);
    listen("ConsumeFailed", &Proxy::OnConsumeFailed);
    listen("AcknowledgeSucceeded", &Proxy::OnAcknowledgeSucceeded);
    listen("AcknowledgeFailed", &Proxy::OnAcknowledgeFailed);
    return listener;
}

void GoogleInAppPurchasesNativeProxy::QueryInventory(const std::vector<std::string>& oneTimeProductIds,
                                                     const std::vector<std::string>& subscriptionProductIds) {
    javaComponent->Call("queryInventory", JavaValue::Array(oneTimeProductIds.begin(), oneTimeProductIds.end()),
                        JavaValue::Array(subscriptionProductIds.begin(), subscriptionProductIds.end()));
}

void GoogleInAppPurchasesNativeProxy::QueryPurchases() {
    javaComponent->Call("queryPurchases");
}

void GoogleInAppPurchasesNativeProxy::Purchase(const std::string& productId) {
    javaComponent->Call("purchase", productId);
}

void GoogleInAppPurchasesNativeProxy::Purchase(const std::string& newProductId, const std::string& replacedProductId,
                                               const std::string& replacedPurchaseToken) {
    javaComponent->Call("purchase", newProductId, replacedProductId, replacedPurchaseToken);
}

void GoogleInAppPurchasesNativeProxy::PurchaseSubscription(const std::string& productId,
                                                           const std::string& offerToken) {
    javaComponent->Call("purchase", productId, offerToken);
}

void GoogleInAppPurchasesNativeProxy::PurchaseSubscription(const std::string& newProductId,
                                                           const std::string& replacedProductId,
                                                           const std::string& replacedPurchaseToken,
                                                           const std::string& offerToken) {
    javaComponent->Call("purchase", newProductId, replacedProductId, replacedPurchaseToken, offerToken);
}

void GoogleInAppPurchasesNativeProxy::Consume(const std::string& productId, const std::string& purchaseToken) {
    if (tokensBeingConsumed[productId].insert(purchaseToken).second)
        javaComponent->Call("consume", productId, purchaseToken);
}

void GoogleInAppPurchasesNativeProxy::Acknowledge(const std::string& productId, const std::string& purchaseToken) {
    javaComponent->Call("acknowledge", productId, purchaseToken);
}

NullableText GoogleInAppPurchasesNativeProxy::GetStoreCountryCode() const {
    const JavaValue code = javaComponent->Call("getStoreCountryCode");
    return code.IsNull() ? std::nullopt : NullableText(code.AsText());
}

void GoogleInAppPurchasesNativeProxy::OnInitializeSucceeded(Arguments) {
    Log::InfoFormat("{0}::OnInitializeSucceeded", Origin(*this));
}

void GoogleInAppPurchasesNativeProxy::OnInitializeFailed(Arguments arguments) {
    Log::ErrorFormat("{0}::OnInitializeFailed Error: {1}", Origin(*this), arguments.at(0).AsText());
}

void GoogleInAppPurchasesNativeProxy::OnQueryInventorySucceeded(Arguments) {
    Log::InfoFormat("{0}::OnQueryInventorySucceeded", Origin(*this));
    const JavaValue::Array items = ReadJavaList(javaComponent->Call("getInventory"));
    Log::InfoFormat("{0}::OnQueryInventorySucceeded received {1} entries", Origin(*this), items.size());
    for (const JavaValue& entry : items) {
        const JavaObjectPtr item = entry.AsObject();
        const auto product = provider->FindProductByStoreId(item->Get("productId").AsText());
        if (auto* googleProduct = dynamic_cast<GoogleProduct*>(product.get()))
            googleProduct->Update(*item);
    }
    provider->OnQueryInventorySucceeded();
}

void GoogleInAppPurchasesNativeProxy::OnQueryInventoryFailed(Arguments arguments) {
    Log::ErrorFormat("{0}::OnQueryInventoryFailed Error: {1}", Origin(*this), arguments.at(0).AsText());
    provider->OnQueryInventoryFailed();
}

void GoogleInAppPurchasesNativeProxy::OnQueryPurchasesStarted(Arguments) {
    Log::InfoFormat("{0}::OnQueryPurchasesStarted", Origin(*this));
    provider->OnRestorePurchasesStarted();
}

void GoogleInAppPurchasesNativeProxy::OnQueryPurchasesSucceeded(Arguments) {
    Log::InfoFormat("{0}::OnQueryPurchasesSucceeded", Origin(*this));
    const JavaValue::Array reports = ReadJavaList(javaComponent->Call("getPurchases"));
    Log::InfoFormat("{0}::OnQueryPurchasesSucceeded Retrieved {1} purchases", Origin(*this), reports.size());
    for (const JavaValue& report : reports) {
        if (const auto purchase = ReadPurchase(*report.AsObject()))
            Restore(purchase);
    }
    provider->OnRestorePurchasesSucceeded();
}

void GoogleInAppPurchasesNativeProxy::Restore(const std::shared_ptr<GooglePurchase>& purchase) {
    if (const auto held = provider->FindPurchase(purchase->Token()))
        held->Update(*purchase);
    else
        provider->purchaseCache[purchase->Token()] = purchase;
    Log::InfoFormat("ProductId: {0,-30} PurchaseToken: {1} Restored: {2}", purchase->ProductId(), purchase->Token(),
                    purchase->Restored());
    provider->OnPurchaseUpdated(purchase);
    if (purchase->TypeOfProduct() == ProductType::Subscription && !purchase->Restored())
        provider->OnSubscriptionStarted(purchase);
}

void GoogleInAppPurchasesNativeProxy::OnQueryPurchasesFailed(Arguments arguments) {
    Log::ErrorFormat("{0}::OnQueryPurchasesFailed Error: {1}", Origin(*this), arguments.at(0).AsText());
    provider->OnRestorePurchasesFailed();
}

void GoogleInAppPurchasesNativeProxy::OnPurchaseUpdated(Arguments arguments) {
    const JavaObjectPtr report = arguments.at(0).AsObject();
    if (!report)
        return Log::ErrorFormat("{0}::OnPurchaseUpdated javaPurchase was null.", Origin(*this));
    if (report->Get("state").AsInt() == GooglePurchase::FailedState)
        return ReportFailure(*report);
    const auto purchase = ReadPurchase(*report);
    if (!purchase)
        return;

    Log::InfoFormat("{0}::OnPurchaseUpdated State: {1}", Origin(*this), NameOf(purchase->State()));
    provider->purchaseCache[purchase->Token()] = purchase;
    Log::InfoFormat("ProductId: {0} PurchaseToken: {1} Restored: {2}", purchase->ProductId(), purchase->Token(),
                    purchase->Restored());
    provider->OnPurchaseUpdated(purchase);
    if (purchase->TypeOfProduct() == ProductType::Subscription)
        provider->OnSubscriptionStarted(purchase);
}

std::shared_ptr<GooglePurchase> GoogleInAppPurchasesNativeProxy::ReadPurchase(const JavaObject& report) const {
    const auto purchase = std::make_shared<GooglePurchase>(*provider, report);
    // The store may list a pack once more after consuming it, and it must not be delivered again.
    const auto held = provider->FindPurchase(purchase->Token());
    if (held && held->Finalized() && purchase->TypeOfProduct() == ProductType::Consumable)
        purchase->MarkFinalized();
    return purchase->Product() ? purchase : nullptr;
}

void GoogleInAppPurchasesNativeProxy::ReportFailure(const JavaObject& report) {
    const auto failure = std::make_shared<GoogleFailedPurchase>(*provider, report);
    Log::InfoFormat("{0}::OnPurchaseUpdated State: {1}", Origin(*this), NameOf(failure->State()));
    Log::InfoFormat("ProductId: {0} BillingResponse: {1} DebugMessage: {2}", failure->ProductId(),
                    failure->BillingResponse(), failure->DebugMessage());
    provider->OnPurchaseUpdated(failure);
}

void GoogleInAppPurchasesNativeProxy::OnConsumeSucceeded(Arguments arguments) {
    Log::InfoFormat("{0}::OnConsumeSucceeded", Origin(*this));
    const std::string productId = arguments.at(0).AsText();
    const std::string purchaseToken = arguments.at(1).AsText();
    // A request without a token is confirmed with the real one.
    if (tokensBeingConsumed[productId].erase(purchaseToken) == 0)
        tokensBeingConsumed[productId].erase("");
    ConfirmFinalization(productId, purchaseToken);
}

void GoogleInAppPurchasesNativeProxy::OnConsumeFailed(Arguments arguments) {
    const std::string productId = arguments.at(0).AsText();
    Log::ErrorFormat("{0}::OnConsumeFailed ProductId: {1} Error: {2}", Origin(*this), productId,
                     arguments.at(1).AsText());
    tokensBeingConsumed.erase(productId);
    provider->OnPurchaseFinalizationFailed(provider->GetProductId(productId).value_or(""), "");
}

void GoogleInAppPurchasesNativeProxy::OnAcknowledgeSucceeded(Arguments arguments) {
    Log::InfoFormat("{0}::OnAcknowledgeSucceeded", Origin(*this));
    ConfirmFinalization(arguments.at(0).AsText(), arguments.at(1).AsText());
}

void GoogleInAppPurchasesNativeProxy::OnAcknowledgeFailed(Arguments arguments) {
    const std::string productId = arguments.at(0).AsText();
    Log::ErrorFormat("{0}::OnAcknowledgeFailed ProductId: {1} Error: {2}", Origin(*this), productId,
                     arguments.at(1).AsText());
    provider->OnPurchaseFinalizationFailed(provider->GetProductId(productId).value_or(""), "");
}

void GoogleInAppPurchasesNativeProxy::ConfirmFinalization(const std::string& productId,
                                                          const std::string& purchaseToken) {
    auto purchase = provider->FindPurchase(purchaseToken);
    if (!purchase) {
        const ProductAndToken ids{provider->GetProductId(productId).value_or(""), purchaseToken};
        purchase = std::make_shared<GooglePurchase>(*provider, ids);
        if (!purchaseToken.empty() && purchase->Product())
            provider->purchaseCache[purchaseToken] = purchase;
    }
    purchase->MarkFinalized();
    provider->OnPurchaseFinalizationSucceeded(purchase);
}

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
