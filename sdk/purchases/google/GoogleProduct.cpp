#include "sdk/purchases/google/GoogleProduct.h"

#include "base/text/Text.h"
#include "platform/bridge/JavaList.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore {
namespace {

std::vector<GoogleSubscriptionBasePlanDefinition> ConfiguredPlans(const std::string& productId) {
    const auto node = GooglePlayStoreConfigNode::Read();
    for (const auto& [subscriptionProductId, basePlans] : node->subscriptionBasePlansAndOffers) {
        if (subscriptionProductId == productId)
            return basePlans;
    }
    return {};
}

void FillIfEmpty(std::string& field, const std::string& value) {
    if (field.empty())
        field = value;
}

} // namespace

void GoogleProduct::Update(const platform::JavaObject& item) {
    if (type == ProductType::None)
        type = ResolveProductType(item.Get("type").AsText());
    FillIfEmpty(originalJson, item.Get("originalJson").AsText());

    const platform::JavaObjectPtr details = item.Get("productDetails").AsObject();
    if (const auto oneTime = details->Call("getOneTimePurchaseOfferDetails").AsObject())
        TakePrice(GoogleOneTimePurchaseOffer(*oneTime));
    else if (const auto offerDetails = details->Call("getSubscriptionOfferDetails"); !offerDetails.IsNull())
        ReadBasePlans(offerDetails);
    initialized = true;
}

void GoogleProduct::ReadBasePlans(const platform::JavaValue& offerDetails) {
    GoogleSubscriptionBasePlan::List entries;
    for (const platform::JavaValue& details : ReadJavaList(offerDetails))
        entries.push_back(std::make_shared<GoogleSubscriptionBasePlan>(*details.AsObject()));

    const auto configured = ConfiguredPlans(id);
    subscriptionBasePlans.clear();
    for (const auto& entry : entries) {
        if (!entry->StoreOfferId().empty())
            continue;
        const auto definition = std::ranges::find(configured, entry->StoreBasePlanId(),
                                                  &GoogleSubscriptionBasePlanDefinition::storeBasePlanId);
        if (definition != configured.end())
            entry->Configure(*definition, entries);
        subscriptionBasePlans.push_back(entry);
    }
    // The price is that of the store's first plan, whether or not the game sells it.
    if (!subscriptionBasePlans.empty())
        TakePrice(*subscriptionBasePlans.front());
    std::erase_if(subscriptionBasePlans, [](const auto& plan) { return plan->OfferId().empty(); });
}

void GoogleProduct::TakePrice(const GoogleOffer& offer) {
    FillIfEmpty(price, offer.price);
    FillIfEmpty(trimmedPrice, offer.trimmedPrice);
    FillIfEmpty(currencyCode, offer.currencyCode);
    if (priceAmount <= 0)
        priceAmount = offer.priceAmount;
}

NullableText GoogleProduct::FindOfferToken(const std::string& offerId) const {
    for (const auto& plan : subscriptionBasePlans) {
        if (NullableText token = plan->FindOfferToken(offerId))
            return token;
    }
    return std::nullopt;
}

ProductType GoogleProduct::ResolveProductType(std::string_view text) const {
    const std::string name = base::ToUpper(text);
    if (name == ProductTypeIap)
        return ProductType::Consumable;
    return name == ProductTypeSubscription ? ProductType::Subscription : ProductType::None;
}

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
