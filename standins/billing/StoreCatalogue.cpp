/*
 * Loads the test store's goods and dresses them up as the Java objects that the billing plug-in
 * hands to the app. Load checks that every item has an offer, and the rest relies on it. ToJava
 * then builds either one-time or subscription details, both from the same Pricing object whose
 * getters give fixed answers.
 */
#include "standins/billing/StoreCatalogue.h"

#include "base/types/JsonReader.h"
#include "engine/scene/Resources.h"
#include "platform/Device.h"
#include "platform/bridge/JavaList.h"

namespace standins {
namespace {

using platform::JavaObjectPtr, platform::JavaValue, platform::MakeJavaList;

// Makes a Java object whose methods ignore their arguments and return the value given under their
// name. Each handler holds its own copy, as the map is gone after the call.
JavaObjectPtr WithGetters(const std::map<std::string, JavaValue>& answers) {
    const JavaObjectPtr object = platform::JavaObject::Make();
    for (const auto& answer : answers)
        object->Define(answer.first, [value = answer.second](const platform::JavaArguments&) { return value; });
    return object;
}

/// Serves as the price of a one-time product and as a subscription's only pricing phase.
JavaObjectPtr Pricing(const StoreCatalogue::Offer& offer, const std::string& currency) {
    // Micros are millionths, so 4990000 stands for 4.99. The period P1M is one month in ISO 8601,
    // and recurrence mode 1 means in Google Play Billing that the phase renews until it is
    // cancelled.
    return WithGetters({{"getFormattedPrice", offer.price},
                        {"getPriceAmountMicros", offer.micros},
                        {"getPriceCurrencyCode", currency},
                        {"getBillingPeriod", "P1M"},
                        {"getBillingCycleCount", 0},
                        {"getRecurrenceMode", 1}});
}

JavaObjectPtr SubscriptionOffers(const StoreCatalogue::Item& item, const std::string& currency) {
    JavaValue::Array offers;
    for (const StoreCatalogue::Offer& offer : item.offers) {
        const JavaObjectPtr phases = WithGetters({{"getPricingPhaseList", MakeJavaList({Pricing(offer, currency)})}});
        // A base plan has a null offer id, not an empty one, but still has a token: plan "monthly"
        // gives "monthly/", and its offer "trial" gives "monthly/trial". The app sends this token
        // back with a purchase, and FindOffer matches it.
        offers.push_back(WithGetters({{"getBasePlanId", offer.basePlan},
                                      {"getOfferId", offer.offer.empty() ? JavaValue() : offer.offer},
                                      {"getOfferToken", offer.Token()},
                                      {"getOfferTags", MakeJavaList({})},
                                      {"getPricingPhases", phases}}));
    }
    return MakeJavaList(offers);
}

} // namespace

void StoreCatalogue::Offer::Describe(base::TypeBuilder<Offer>& type) {
    type.Field("price", &Offer::price)
        .Field("micros", &Offer::micros)
        .Field("basePlan", &Offer::basePlan)
        .Field("offer", &Offer::offer);
}

void StoreCatalogue::Item::Describe(base::TypeBuilder<Item>& type) {
    type.Field("id", &Item::id)
        .Field("title", &Item::title)
        .Field("titles", &Item::titles)
        .Field("offers", &Item::offers);
}

// One country and one currency hold for the whole catalogue, so prices do not name their own.
void StoreCatalogue::Describe(base::TypeBuilder<StoreCatalogue>& type) {
    type.Field("country", &StoreCatalogue::country)
        .Field("currency", &StoreCatalogue::currency)
        .Field("items", &StoreCatalogue::items);
}

StoreCatalogue StoreCatalogue::Load() {
    StoreCatalogue catalogue;
    engine::Resources::Reading("device/StoreCatalogue.json", [&] {
        base::JsonReader().Read(*engine::Resources::LoadJson("device/StoreCatalogue"), catalogue);
        for (const Item& item : catalogue.items) {
            // IsSubscription and ToJava take the first offer without looking, so an item without
            // one must be stopped here.
            if (item.offers.empty())
                throw base::FormatError("items: " + item.id + " has no offers");
        }
    });
    return catalogue;
}

// For an empty token the first offer is the default, so the order in the file matters. The pointer
// leads into this item's own list and is good while that list stays unchanged.
const StoreCatalogue::Offer* StoreCatalogue::Item::FindOffer(const std::string& token) const {
    const auto found = token.empty() ? offers.begin() : std::ranges::find(offers, token, &Offer::Token);
    return found != offers.end() ? &*found : nullptr;
}

const std::string& StoreCatalogue::Item::TitleOnThePhone() const {
    const std::string* translated = titles.Find(platform::Device::Current().language);
    return translated ? *translated : title;
}

// If two items share an id, the first one is found and the later one cannot be reached.
const StoreCatalogue::Item* StoreCatalogue::Find(const std::string& id) const {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found != items.end() ? &*found : nullptr;
}

JavaObjectPtr StoreCatalogue::ToJava(const Item& item) const {
    // The first offer decides for the whole item: with a base plan it is a subscription, without
    // one a one-time product, of which the first offer alone is shown.
    const bool subscription = item.IsSubscription();
    // One of the two getters answers null, which is how the app can tell the kinds apart from the
    // details.
    const JavaObjectPtr details = WithGetters(
        {{"getOneTimePurchaseOfferDetails", subscription ? nullptr : Pricing(item.offers.front(), currency)},
         {"getSubscriptionOfferDetails", subscription ? SubscriptionOffers(item, currency) : nullptr}});
    const JavaObjectPtr object = platform::JavaObject::Make();
    object->Set("productId", item.id)
        .Set("type", subscription ? "SUBSCRIPTION" : "IAP")
        .Set("originalJson", base::WriteJson(item).Dump())
        .Set("productDetails", details);
    return object;
}

} // namespace standins
