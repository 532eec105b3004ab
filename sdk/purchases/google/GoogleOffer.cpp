#include "sdk/purchases/google/GoogleOffer.h"

#include "platform/bridge/JavaList.h"
#include "sdk/purchases/records/Product.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore {

void GoogleOffer::SetPrice(std::string formatted, std::int64_t micros, std::string currency) {
    price = std::move(formatted);
    trimmedPrice = Product::TrimPrice(price).value_or("");
    priceAmount = static_cast<double>(micros) / 1'000'000;
    currencyCode = std::move(currency);
}

GoogleOneTimePurchaseOffer::GoogleOneTimePurchaseOffer(const platform::JavaObject& details) {
    SetPrice(details.Call("getFormattedPrice").AsText(), details.Call("getPriceAmountMicros").AsLong(),
             details.Call("getPriceCurrencyCode").AsText());
}

GooglePricingPhase::GooglePricingPhase(const platform::JavaObject& phase)
    : FormattedPrice(phase.Call("getFormattedPrice").AsText()),
      PriceAmountMicros(phase.Call("getPriceAmountMicros").AsLong()),
      PriceCurrencyCode(phase.Call("getPriceCurrencyCode").AsText()),
      BillingPeriod(phase.Call("getBillingPeriod").AsText()),
      BillingCycleCount(phase.Call("getBillingCycleCount").AsInt()),
      RecurrenceMode(phase.Call("getRecurrenceMode").AsInt()) {}

GoogleSubscriptionBasePlan::GoogleSubscriptionBasePlan(const platform::JavaObject& details)
    : storeBasePlanId(details.Call("getBasePlanId").AsText()), storeOfferId(details.Call("getOfferId").AsText()),
      offerToken(details.Call("getOfferToken").AsText()) {
    for (const platform::JavaValue& tag : ReadJavaList(details.Call("getOfferTags"))) {
        if (!tag.IsNull())
            offerTags.push_back(tag.AsText());
    }
    const auto phases = ReadJavaList(details.Call("getPricingPhases").AsObject()->Call("getPricingPhaseList"));
    if (!phases.empty()) {
        const GooglePricingPhase first(*phases.front().AsObject());
        SetPrice(first.FormattedPrice, first.PriceAmountMicros, first.PriceCurrencyCode);
    }
}

void GoogleSubscriptionBasePlan::Configure(const GoogleSubscriptionBasePlanDefinition& definition,
                                           const List& entries) {
    offerId = definition.basePlanId;
    for (const GoogleSubscriptionOfferDefinition& offer : definition.offers) {
        const auto entry = std::ranges::find_if(entries, [&](const auto& each) {
            return each.get() != this && each->storeBasePlanId == storeBasePlanId &&
                   each->storeOfferId == offer.storeOfferId;
        });
        if (entry != entries.end()) {
            (*entry)->offerId = offer.offerId;
            subscriptionOffers.push_back(*entry);
        }
    }
}

NullableText GoogleSubscriptionBasePlan::FindOfferToken(const std::string& id) const {
    if (offerId == id)
        return offerToken;
    const auto offer = std::ranges::find(subscriptionOffers, id, &GoogleSubscriptionBasePlan::offerId);
    return offer != subscriptionOffers.end() ? NullableText((*offer)->offerToken) : std::nullopt;
}

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
