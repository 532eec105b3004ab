/*
 * Builds purchase records from an id and token, from saved text or from a failure, and merges
 * later reports into them. Each constructor that is given a product id hands it to Update, which
 * binds the provider's product to the record. GetSaveData and the constructor that takes saveData
 * are two halves of one format, so the keys, the '|' and the colons must change in both together.
 */
#include "sdk/purchases/records/Purchase.h"

#include "sdk/purchases/InAppPurchasesProvider.h"
#include "sdk/purchases/LogOrigin.h"
#include "sdk/purchases/records/SaveString.h"

namespace Halvern::InAppPurchases {

Purchase::Purchase(InAppPurchasesProvider& provider) : provider(provider) {}

Purchase::Purchase(InAppPurchasesProvider& provider, const ProductAndToken& ids)
    : provider(provider), state(PurchaseState::Succeeded), token(ids.token) {
    Update(ids.productId);
}

Purchase::Purchase(InAppPurchasesProvider& provider, const std::string& productId, std::string_view saveData)
    : provider(provider), state(PurchaseState::Succeeded), cached(true) {
    auto values = ReadSaveString(saveData, '|');
    token = values[KeyPurchaseToken];
    // Text without this key leaves the subscription record null, and GetSaveData would then throw
    // for this purchase.
    if (values.contains(KeySubscriptionInfo))
        subscriptionInfo = std::make_shared<InAppPurchases::SubscriptionInfo>(values[KeySubscriptionInfo]);
    Update(productId);
}

Ref<IInAppPurchasesProvider> Purchase::Provider() const {
    return provider;
}

void Purchase::Update(const std::string& productId) {
    // A failed lookup leaves the product as it was: null in a new record, the earlier one
    // otherwise.
    if (const auto found = provider && !productId.empty() ? provider->FindProduct(productId) : nullptr)
        product = found;
    else
        Log::ErrorFormat("{0}::Update No initialized products found with Id={1}, please check the config!",
                         Origin(*this), productId);
}

// Token, date, base cost, product and subscription are taken only when the report carries them, so
// a token "T1" survives a report with an empty one. State, restored, sandboxed and cached are
// overwritten even by false.
void Purchase::Update(const Purchase& other) {
    state = other.state;
    if (product && other.product)
        product->Update(*other.product);
    else if (other.product)
        product = other.product;
    if (!other.token.empty())
        token = other.token;
    if (other.date != base::DateTime())
        date = other.date;
    restored = other.restored;
    if (!other.baseCost.empty())
        baseCost = other.baseCost;
    sandboxed = other.sandboxed;
    // Every report starts out unfinalised, and what the player owns must not lapse while the store is asked again.
    finalized |= other.finalized;
    if (subscriptionInfo && other.subscriptionInfo)
        subscriptionInfo->Update(other.subscriptionInfo.get(), true);
    else if (other.subscriptionInfo)
        subscriptionInfo = other.subscriptionInfo;
    cached = other.cached;
}

std::string Purchase::GetSaveData() const {
    if (!subscriptionInfo)
        throw base::InvalidOperationError("Only a purchase with a subscription record can be saved.");
    // Token T1 and an expiry of 500 ticks give "pt:T1|si:ed:500". Reading splits at '|' and then
    // at the first colon, so "si" gets back "ed:500" whole.
    return fmt::format("{}:{}|{}:{}", KeyPurchaseToken, token, KeySubscriptionInfo, subscriptionInfo->GetDataString());
}

std::string Purchase::ToString() const {
    return base::Format("{0}:\nProduct={1}\nState={2}\nToken={3}\nDate={4}\nRestored={5}\nBaseCost={6}\nSandboxed={7}\n"
                        "Finalized={8}\nCached={9}",
                        {FullName(typeid(*this)), product ? product->ToString() : "", NameOf(state), token,
                         date.Format("MM/dd/yyyy HH:mm:ss"), restored, baseCost, sandboxed, finalized, cached});
}

FailedPurchase::FailedPurchase(InAppPurchasesProvider& provider, const std::string& productId,
                               PurchaseFailureReason reason)
    : Purchase(provider) {
    Update(productId);
    state = PurchaseState::Failed;
    failureReason = reason;
    restored = reason == PurchaseFailureReason::AlreadyOwned;
}

} // namespace Halvern::InAppPurchases
