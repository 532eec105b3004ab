#pragma once

#include "base/DateTime.h"
#include "sdk/purchases/IInAppPurchasesProvider.h"

namespace Halvern::InAppPurchases {

enum class ProductType { None, Consumable, NonConsumable, Subscription };
enum class PurchaseState { Unspecified, Succeeded, Failed, Pending };
enum class SubscriptionState { Inactive, Active, FreeTrial, OnHold, GracePeriod };

enum class PurchaseFailureReason {
    None,
    PurchasingUnavailable,
    ProductNotConfigured,
    AlreadyOwned,
    AlreadyFinalized,
    UserCancelled,
    ValidationFailed,
    ConsumeFailed,
};

class IProduct {
public:
    virtual ~IProduct() = default;
    virtual Ref<IInAppPurchasesProvider> Provider() const = 0;
    /// The id that the game uses.
    virtual std::string Id() const = 0;
    virtual std::string StoreId() const = 0;
    /// Whether the store has described it. Until then it has no price.
    virtual bool Initialized() const = 0;
    /// As the store shows it, with the currency sign.
    virtual std::string Price() const = 0;
    virtual std::string TrimmedPrice() const = 0;
    virtual double PriceAmount() const = 0;
    virtual std::string CurrencyCode() const = 0;
    virtual ProductType Type() const = 0;
    virtual std::string OriginalJson() const = 0;
};

class ISubscriptionInfo {
public:
    virtual ~ISubscriptionInfo() = default;
    /// False when it comes from the device's own record.
    virtual bool Live() const = 0;
    /// UTC.
    virtual base::DateTime ExpiryDate() const = 0;
    virtual SubscriptionState State() const = 0;
    bool Active() const { return State() == SubscriptionState::Active || State() == SubscriptionState::FreeTrial; }
};

class IPurchase {
public:
    virtual ~IPurchase() = default;
    virtual Ref<IInAppPurchasesProvider> Provider() const = 0;
    virtual PurchaseState State() const = 0;
    /// Null when the catalogue does not know the id.
    virtual std::shared_ptr<IProduct> Product() const = 0;
    virtual std::string Token() const = 0;
    /// UTC.
    virtual base::DateTime Date() const = 0;
    /// Reported by a restore, and not made now.
    virtual bool Restored() const = 0;
    virtual std::string BaseCost() const = 0;
    virtual bool Sandboxed() const = 0;
    virtual std::shared_ptr<ISubscriptionInfo> SubscriptionInfo() const = 0;
    bool Consumed() const { return Finalized(); }
    /// The store has confirmed that it is consumed or acknowledged.
    virtual bool Finalized() const = 0;
    virtual PurchaseFailureReason FailureReason() const = 0;
};

using ProductPtr = std::shared_ptr<IProduct>;
using PurchasePtr = std::shared_ptr<IPurchase>;

constexpr const char* NameOf(ProductType type) {
    constexpr const char* Names[] = {"None", "Consumable", "NonConsumable", "Subscription"};
    return std::size_t(type) < std::size(Names) ? Names[int(type)] : "Unknown";
}

constexpr const char* NameOf(PurchaseState state) {
    constexpr const char* Names[] = {"Unspecified", "Succeeded", "Failed", "Pending"};
    return Names[int(state)];
}

constexpr const char* NameOf(PurchaseFailureReason reason) {
    constexpr const char* Names[] = {
        "None",          "PurchasingUnavailable", "ProductNotConfigured", "AlreadyOwned", "AlreadyFinalized",
        "UserCancelled", "ValidationFailed",      "ConsumeFailed"};
    return Names[int(reason)];
}

} // namespace Halvern::InAppPurchases
