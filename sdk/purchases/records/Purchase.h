#pragma once

#include "sdk/purchases/records/Product.h"
#include "sdk/purchases/records/SubscriptionInfo.h"

namespace Halvern::InAppPurchases {

class InAppPurchasesProvider;

struct ProductAndToken {
    std::string productId;
    std::string token;
};

/// What is known of one purchase. Its token is its identity.
class Purchase : public IPurchase {
public:
    static constexpr char KeyPurchaseToken[] = "pt";
    static constexpr char KeySubscriptionInfo[] = "si";

    explicit Purchase(InAppPurchasesProvider& provider);
    /// One that succeeded.
    Purchase(InAppPurchasesProvider& provider, const ProductAndToken& ids);
    /// From what GetSaveData wrote.
    Purchase(InAppPurchasesProvider& provider, const std::string& productId, std::string_view saveData);

    Ref<IInAppPurchasesProvider> Provider() const override;
    PurchaseState State() const override { return state; }
    ProductPtr Product() const override { return product; }
    std::string Token() const override { return token; }
    base::DateTime Date() const override { return date; }
    bool Restored() const override { return restored; }
    std::string BaseCost() const override { return baseCost; }
    void SetBaseCost(std::string value) { baseCost = std::move(value); }
    bool Sandboxed() const override { return sandboxed; }
    std::shared_ptr<ISubscriptionInfo> SubscriptionInfo() const override { return subscriptionInfo; }
    bool Finalized() const override { return finalized; }
    void MarkFinalized() { finalized = true; }
    PurchaseFailureReason FailureReason() const override { return failureReason; }
    /// Whether the device's own record of subscriptions has it.
    bool Cached() const { return cached; }
    void MarkCached() { cached = true; }

    /// Empty, and None, without a product.
    std::string ProductId() const { return product ? product->Id() : ""; }
    ProductType TypeOfProduct() const { return product ? product->Type() : ProductType::None; }

    /// Binds it to the provider's product of that id, or logs that there is none.
    void Update(const std::string& productId);
    /// Merges a newer report of the same purchase.
    virtual void Update(const Purchase& other);
    /// Only for one that has a subscription record.
    std::string GetSaveData() const;
    virtual std::string ToString() const;

protected:
    Ref<InAppPurchasesProvider> provider;
    PurchaseState state = PurchaseState::Unspecified;
    std::shared_ptr<InAppPurchases::Product> product;
    std::string token;
    base::DateTime date;
    bool restored = false;
    std::string baseCost;
    bool sandboxed = false;
    std::shared_ptr<InAppPurchases::SubscriptionInfo> subscriptionInfo;
    bool finalized = false;
    PurchaseFailureReason failureReason = PurchaseFailureReason::None;
    bool cached = false;
};

/// Has no token. One that failed as already owned counts as restored.
class FailedPurchase : public Purchase {
public:
    FailedPurchase(InAppPurchasesProvider& provider, const std::string& productId, PurchaseFailureReason reason);
};

} // namespace Halvern::InAppPurchases
