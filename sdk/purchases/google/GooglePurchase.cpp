#include "sdk/purchases/google/GooglePurchase.h"

#include "base/text/Format.h"
#include "base/text/Text.h"
#include "sdk/core/json/Json.h"
#include "sdk/purchases/InAppPurchasesProvider.h"

namespace Halvern::InAppPurchases::Android::GooglePlayStore {
namespace {

PurchaseState StateOf(int reported) {
    switch (reported) {
    case GooglePurchase::FailedState:
        return PurchaseState::Failed;
    case 1:
        return PurchaseState::Succeeded;
    case 2:
        return PurchaseState::Pending;
    default:
        return PurchaseState::Unspecified;
    }
}

PurchaseFailureReason ReasonOf(int billingResponseCode) {
    switch (billingResponseCode) {
    case -3: // Service timeout
    case -2: // Feature not supported
    case -1: // Service disconnected
    case 2:  // Service unavailable
    case 3:  // Billing unavailable
    case 12: // Network error
        return PurchaseFailureReason::PurchasingUnavailable;
    case 1:
        return PurchaseFailureReason::UserCancelled;
    case 4:
        return PurchaseFailureReason::ProductNotConfigured;
    case 7:
        return PurchaseFailureReason::AlreadyOwned;
    default:
        return PurchaseFailureReason::None;
    }
}

/// A receipt that cannot be read is still a purchase that the player paid for.
bool SaysAcknowledged(const std::string& receipt) {
    try {
        const auto members = Json::DeserializeFromString<OrderedMap<std::string, AnyObject>>(receipt);
        const AnyObject* member = members.Find("acknowledged");
        const auto text = member && *member ? member->As<std::string>() : nullptr;
        return text && base::ToLower(*text) == "true";
    } catch (const base::Error&) {
        return false;
    }
}

} // namespace

GooglePurchase::GooglePurchase(InAppPurchasesProvider& provider, const platform::JavaObject& report)
    : Purchase(provider), originalJson(report.Get("originalJson").AsText()),
      signature(report.Get("signature").AsText()), orderId(report.Get("orderId").AsText()),
      quantity(report.Get("quantity").AsInt()), acknowledged(SaysAcknowledged(originalJson)) {
    state = StateOf(report.Get("state").AsInt());
    token = report.Get("purchaseToken").AsText();
    restored = report.Get("restored").AsBool();
    product = provider.FindProductByStoreId(report.Get("productId").AsText());
    if (const std::int64_t milliseconds = report.Get("purchaseTime").AsLong(); milliseconds > 0)
        date = {base::UnixEpochTicks + milliseconds * (base::TicksPerSecond / 1000)};
}

void GooglePurchase::Update(const Purchase& other) {
    Purchase::Update(other);
    if (const auto* report = dynamic_cast<const GooglePurchase*>(&other)) {
        originalJson = report->originalJson;
        signature = report->signature;
        orderId = report->orderId;
        quantity = report->quantity;
        acknowledged |= report->acknowledged;
    }
}

std::string GooglePurchase::ToString() const {
    return base::Format("{0}\nOrderId={1}\nQuantity={2}\nAcknowledged={3}",
                        {Purchase::ToString(), orderId, quantity, acknowledged});
}

GoogleFailedPurchase::GoogleFailedPurchase(InAppPurchasesProvider& provider, const platform::JavaObject& report)
    : FailedPurchase(provider, provider.GetProductId(report.Get("productId").AsText()).value_or(""),
                     ReasonOf(report.Get("billingResponseCode").AsInt())),
      billingResponseCode(report.Get("billingResponseCode").AsInt()),
      billingResponse(report.Get("billingResponse").AsText()), debugMessage(report.Get("debugMessage").AsText()) {}

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
