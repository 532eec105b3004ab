#pragma once

#include "sdk/core/Vocabulary.h"

// What Google Play's products and purchases tell beyond IProduct and IPurchase.
namespace Halvern::InAppPurchases::Android::GooglePlayStore {

class IGoogleSubscriptionOffer {
public:
    virtual ~IGoogleSubscriptionOffer() = default;
    /// The game's id, from the configuration.
    virtual std::string OfferId() const = 0;
    virtual std::string StoreBasePlanId() const = 0;
    /// Empty for a base plan.
    virtual std::string StoreOfferId() const = 0;
    virtual std::vector<std::string> OfferTags() const = 0;
    /// Of the first pricing phase.
    virtual std::string Price() const = 0;
    virtual std::string TrimmedPrice() const = 0;
    virtual double PriceAmount() const = 0;
    virtual std::string CurrencyCode() const = 0;
};

class IGoogleSubscriptionBasePlan : public IGoogleSubscriptionOffer {
public:
    std::string BasePlanId() const { return OfferId(); }
    virtual std::vector<std::shared_ptr<IGoogleSubscriptionOffer>> Offers() const = 0;
};

class IGoogleProduct {
public:
    virtual ~IGoogleProduct() = default;
    /// Those that both the store and the configuration have.
    virtual std::vector<std::shared_ptr<IGoogleSubscriptionBasePlan>> SubscriptionBasePlans() const = 0;
};

class IGooglePlayStorePurchase {
public:
    virtual ~IGooglePlayStorePurchase() = default;
    virtual std::string OriginalJson() const = 0;
    /// As the store sent it. Checking it is for a server that has the key.
    virtual std::string Signature() const = 0;
    virtual std::string OrderId() const = 0;
    virtual int Quantity() const = 0;
};

class IGooglePlayStoreFailedPurchase {
public:
    virtual ~IGooglePlayStoreFailedPurchase() = default;
    std::string Error() const { return BillingResponse(); }
    int ErrorCode() const { return BillingResponseCode(); }
    std::string ErrorMessage() const { return DebugMessage(); }
    virtual int BillingResponseCode() const = 0;
    virtual std::string BillingResponse() const = 0;
    virtual std::string DebugMessage() const = 0;
};

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
