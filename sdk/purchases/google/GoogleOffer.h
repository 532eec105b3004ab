#pragma once

#include "platform/bridge/JavaObject.h"
#include "sdk/purchases/config/GooglePlayStoreConfigNode.h"
#include "sdk/purchases/google/IGooglePlayStore.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore {

/// A price at which the store sells a product.
struct GoogleOffer {
    std::string price;
    std::string trimmedPrice;
    double priceAmount = 0;
    std::string currencyCode;

protected:
    void SetPrice(std::string formatted, std::int64_t micros, std::string currency);
};

struct GoogleOneTimePurchaseOffer : GoogleOffer {
    explicit GoogleOneTimePurchaseOffer(const platform::JavaObject& details);
};

/// A stretch of a subscription at one price, such as a free first week.
struct GooglePricingPhase {
    explicit GooglePricingPhase(const platform::JavaObject& phase);

    std::string FormattedPrice;
    std::int64_t PriceAmountMicros;
    std::string PriceCurrencyCode;
    std::string BillingPeriod;
    int BillingCycleCount;
    int RecurrenceMode;
};

/// An entry of a subscription's offer list, in which the store gives base plans and their offers alike.
class GoogleSubscriptionBasePlan : public GoogleOffer, public IGoogleSubscriptionBasePlan {
public:
    using List = std::vector<std::shared_ptr<GoogleSubscriptionBasePlan>>;

    explicit GoogleSubscriptionBasePlan(const platform::JavaObject& details);

    std::string OfferId() const override { return offerId; }
    std::string StoreBasePlanId() const override { return storeBasePlanId; }
    std::string StoreOfferId() const override { return storeOfferId; }
    std::vector<std::string> OfferTags() const override { return offerTags; }
    std::string Price() const override { return price; }
    std::string TrimmedPrice() const override { return trimmedPrice; }
    double PriceAmount() const override { return priceAmount; }
    std::string CurrencyCode() const override { return currencyCode; }
    std::vector<std::shared_ptr<IGoogleSubscriptionOffer>> Offers() const override {
        return {subscriptionOffers.begin(), subscriptionOffers.end()};
    }

    /// Takes the game's id for this base plan, and its configured offers from among the store's entries.
    void Configure(const GoogleSubscriptionBasePlanDefinition& definition, const List& entries);
    /// What buys this plan, or that of its offers which has the id.
    NullableText FindOfferToken(const std::string& id) const;

private:
    std::string offerId;
    std::string storeBasePlanId;
    std::string storeOfferId;
    std::vector<std::string> offerTags;
    std::string offerToken;
    List subscriptionOffers;
};

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
