#pragma once

#include "platform/bridge/JavaObject.h"
#include "sdk/purchases/google/IGooglePlayStore.h"
#include "sdk/purchases/records/Purchase.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore {

class GooglePurchase : public Purchase, public IGooglePlayStorePurchase {
public:
    /// The "state" of a report that is a GoogleFailedPurchase.
    static constexpr int FailedState = -1;

    using Purchase::Purchase, Purchase::Update;
    /// From the plug-in's report. It has no product when the store id is not configured, and is not finalised.
    GooglePurchase(InAppPurchasesProvider& provider, const platform::JavaObject& report);

    std::string OriginalJson() const override { return originalJson; }
    std::string Signature() const override { return signature; }
    std::string OrderId() const override { return orderId; }
    int Quantity() const override { return quantity; }
    bool Acknowledged() const { return acknowledged; }

    void Update(const Purchase& other) override;
    std::string ToString() const override;

private:
    std::string originalJson;
    std::string signature;
    std::string orderId;
    int quantity = 1;
    bool acknowledged = false;
};

class GoogleFailedPurchase : public FailedPurchase, public IGooglePlayStoreFailedPurchase {
public:
    using FailedPurchase::FailedPurchase;
    GoogleFailedPurchase(InAppPurchasesProvider& provider, const platform::JavaObject& report);

    int BillingResponseCode() const override { return billingResponseCode; }
    std::string BillingResponse() const override { return billingResponse; }
    std::string DebugMessage() const override { return debugMessage; }

private:
    int billingResponseCode = 0;
    std::string billingResponse;
    std::string debugMessage;
};

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
