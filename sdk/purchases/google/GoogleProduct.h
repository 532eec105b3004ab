#pragma once

#include "sdk/purchases/google/GoogleOffer.h"
#include "sdk/purchases/records/Product.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore {

class GoogleProduct : public Product, public IGoogleProduct {
public:
    static constexpr char ProductTypeIap[] = "IAP";
    static constexpr char ProductTypeSubscription[] = "SUBSCRIPTION";

    using Product::Product, Product::Update;

    std::vector<std::shared_ptr<IGoogleSubscriptionBasePlan>> SubscriptionBasePlans() const override {
        return {subscriptionBasePlans.begin(), subscriptionBasePlans.end()};
    }
    /// Fills what is still missing from an item of the plug-in's inventory.
    void Update(const platform::JavaObject& item);
    /// What buys the base plan or offer that the game calls so.
    NullableText FindOfferToken(const std::string& offerId) const;

private:
    ProductType ResolveProductType(std::string_view text) const override;
    void ReadBasePlans(const platform::JavaValue& offerDetails);
    void TakePrice(const GoogleOffer& offer);

    GoogleSubscriptionBasePlan::List subscriptionBasePlans;
};

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
