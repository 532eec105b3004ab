/*
 * Answers the game's billing calls from a local ledger and catalogue. A request on the plug-in
 * object is recorded and starts a coroutine, which waits for the set delay, does its work and
 * reports to the listener through Tell. Query results go into `inventory` and `purchases` first,
 * and the app then fetches them with getInventory and getPurchases. A purchase runs through
 * Refusal, the sheet and Pay, and later through Finalize when the app consumes or acknowledges it.
 * The ledger is loaded anew for each step, so no copy of it is held across a wait.
 */
#include "standins/billing/BillingStandIn.h"

#include "base/Log.h"
#include "base/ProcessState.h"
#include "base/Wait.h"
#include "platform/Device.h"
#include "platform/bridge/Bridge.h"
#include "platform/bridge/JavaList.h"
#include "standins/billing/PurchaseSheet.h"
#include "standins/device/DeviceSettings.h"
#include "standins/device/Plugin.h"

namespace standins {
namespace {

using platform::JavaObjectPtr, platform::JavaValue;

// The numbers are those of Google Play Billing's response codes and reach the app as they are, so
// they must not be renumbered.
enum ResponseCode {
    Ok = 0,
    UserCanceled = 1,
    ItemUnavailable = 4,
    DeveloperError = 5,
    Error = 6,
    ItemAlreadyOwned = 7,
    NetworkError = 12
};

base::ProcessState<BillingStandIn> billing;

// A scripted code without a case here, such as 3, reads as "ERROR", though the report still
// carries the number 3.
const char* NameOf(int code) {
    switch (code) {
    case UserCanceled:
        return "USER_CANCELED";
    case ItemUnavailable:
        return "ITEM_UNAVAILABLE";
    case DeveloperError:
        return "DEVELOPER_ERROR";
    case ItemAlreadyOwned:
        return "ITEM_ALREADY_OWNED";
    case NetworkError:
        return "NETWORK_ERROR";
    default:
        return "ERROR";
    }
}

BillingStandIn::Settings CurrentSettings() {
    return ReadSettings<BillingStandIn::Settings>("billing");
}

base::Wait Latency() {
    return base::RealSeconds(CurrentSettings().delay);
}

// Calls itself for nested lists and brackets them: a query with the lists (a, b) and (c) is
// recorded as "[a, b], [c]".
std::string Listed(const JavaValue::Array& values) {
    std::vector<std::string> texts;
    for (const JavaValue& value : values)
        texts.push_back(value.Is<JavaValue::Array>() ? "[" + Listed(value.AsArray()) + "]" : value.AsText());
    return fmt::format("{}", fmt::join(texts, ", "));
}

} // namespace

// The strings are the keys of the settings section, so renaming one cuts off settings files that
// use the old key.
void BillingStandIn::Settings::Describe(base::TypeBuilder<Settings>& type) {
    type.Field("delay", &Settings::delay)
        .Field("pendingSeconds", &Settings::pendingSeconds)
        .Field("purchaseError", &Settings::purchaseError)
        .Field("failingQueries", &Settings::failingQueries)
        .Field("failingFinalization", &Settings::failingFinalization);
}

void BillingStandIn::Install() {
    platform::Bridge::DefineClass("com.halvern.inapppurchases.google.InAppPurchases")
        .Define("getInstance", [](const Arguments&) { return billing->MakePlugin(); });
}

JavaObjectPtr BillingStandIn::MakePlugin() {
    const JavaObjectPtr plugin = platform::JavaObject::Make();
    const base::Ref<BillingStandIn> self = this;
    // The inner handler copies `name`, `self` and `answer`, since it runs long after this function
    // has returned. The routine it starts is not awaited, so the bridge call returns without the
    // answer.
    const auto request = [&](const char* name, base::Routine (BillingStandIn::*answer)(Arguments)) {
        plugin->Define(name, [=](const Arguments& arguments) {
            self->record.Write(fmt::format("{}({})", name, Listed(arguments)));
            (*self.*answer)(arguments);
        });
    };
    request("initialize", &BillingStandIn::Initialize);
    request("queryInventory", &BillingStandIn::QueryInventory);
    request("queryPurchases", &BillingStandIn::QueryPurchases);
    request("purchase", &BillingStandIn::Purchase);
    request("consume", &BillingStandIn::Consume);
    request("acknowledge", &BillingStandIn::Acknowledge);
    plugin->Define("setListener", [self](const Arguments& arguments) { self->listener = arguments.at(0).AsObject(); })
        .Define("destroy", [self](const Arguments&) { self->listener = nullptr; })
        .Define("getInventory", [self](const Arguments&) { return self->inventory; })
        .Define("getPurchases", [self](const Arguments&) { return self->purchases; })
        .Define("getStoreCountryCode", [self](const Arguments&) { return self->catalogue.country; });
    return plugin;
}

// Payments still pending from an earlier run have lost their timers, so they are started again
// here, each with the full pendingSeconds and not the rest of it.
base::Routine BillingStandIn::Initialize(Arguments) {
    co_await Latency();
    try {
        for (const Ledger::Order& order : Ledger::Load().orders) {
            if (order.pending)
                ClearPayment(order.productId);
        }
        Tell("InitializeSucceeded");
    } catch (const base::Error& error) {
        Tell("InitializeFailed", {error.what()});
    }
}

base::Routine BillingStandIn::QueryInventory(Arguments arguments) {
    co_await Latency();
    // Read after the delay, so a switch changed during the wait still counts for this query.
    if (CurrentSettings().failingQueries)
        co_return Tell("QueryInventoryFailed", {"The store is set to fail."});
    JavaValue::Array items;
    // Every argument is itself a list of product ids. Ids that the catalogue lacks are skipped, so
    // the inventory may be shorter than the request.
    for (const JavaValue& ids : arguments) {
        for (const JavaValue& id : ids.AsArray()) {
            if (const StoreCatalogue::Item* item = catalogue.Find(id.AsText()))
                items.push_back(catalogue.ToJava(*item));
        }
    }
    // Set before the callback goes out, because the app fetches the list when it hears of success.
    // A failed query leaves the previous list in place.
    inventory = MakeJavaList(items);
    Tell("QueryInventorySucceeded");
}

base::Routine BillingStandIn::QueryPurchases(Arguments) {
    co_await Latency();
    Tell("QueryPurchasesStarted");
    if (CurrentSettings().failingQueries)
        co_return Tell("QueryPurchasesFailed", {"The store is set to fail."});
    try {
        JavaValue::Array reports;
        // Only this app's products, as a store reports them; with one order a product, the list stays short.
        for (const Ledger::Order& order : Ledger::Load().orders) {
            if (catalogue.Find(order.productId))
                reports.push_back(order.ToJava());
        }
        purchases = MakeJavaList(reports);
        Tell("QueryPurchasesSucceeded");
    } catch (const base::Error& error) {
        Tell("QueryPurchasesFailed", {error.what()});
    }
}

base::Routine BillingStandIn::Purchase(Arguments arguments) {
    // After the product come the replaced product and its token, an offer's token, both, or nothing.
    const std::string productId = arguments.at(0).AsText();
    // The count of arguments tells the forms apart: 1 is the product alone, 2 adds an offer token,
    // 3 adds the replaced product and its token, and 4 has both. So an even count ends in an offer
    // token, and from 3 on the replaced token is at index 2.
    const std::string replacedToken = arguments.size() >= 3 ? arguments[2].AsText() : "";
    const std::string offerToken = arguments.size() % 2 == 0 ? arguments.back().AsText() : "";
    co_await Latency();
    try {
        if (const int code = Refusal(productId, offerToken))
            co_return FailPurchase(productId, code, "The store refused the purchase.");
        // Refusal returned zero, so the product and the offer are both known and neither pointer
        // is null.
        const StoreCatalogue::Item& item = *catalogue.Find(productId);
        const base::Task<bool> choice = ShowPurchaseSheet(item.TitleOnThePhone(), item.FindOffer(offerToken)->price);
        // While the player decides, a second purchase gets DeveloperError from Refusal instead of
        // another sheet.
        isSheetOpen = true;
        const bool bought = co_await choice;
        isSheetOpen = false;
        if (bought)
            Pay(productId, replacedToken);
        else
            FailPurchase(productId, UserCanceled, "The sheet was closed.");
    } catch (const base::Error& error) {
        FailPurchase(productId, Error, error.what());
    }
}

// The order of the checks decides which code wins. A scripted error comes first, so purchaseError
// 7 gives 7 even offline or for an unknown product.
int BillingStandIn::Refusal(const std::string& productId, const std::string& offerToken) const {
    const StoreCatalogue::Item* item = catalogue.Find(productId);
    if (const int scripted = CurrentSettings().purchaseError)
        return scripted;
    if (!platform::Device::Current().isOnline)
        return NetworkError;
    if (!item || !item->FindOffer(offerToken))
        return ItemUnavailable;
    if (isSheetOpen)
        return DeveloperError;
    // A pending order counts as owned too. The loaded ledger is gone after this statement, so the
    // pointer serves just as a test for null.
    return Ledger::Load().Find(productId) ? ItemAlreadyOwned : Ok;
}

// Replaces and adds in one save, so the file does not show the account between the two steps. If
// loading or saving throws, Purchase reports the failure.
void BillingStandIn::Pay(const std::string& productId, const std::string& replacedToken) {
    Ledger ledger = Ledger::Load();
    ledger.Remove(replacedToken);
    Ledger::Order& order = ledger.Add(productId);
    order.pending = CurrentSettings().pendingSeconds > 0;
    ledger.Save();
    Tell("PurchaseUpdated", {order.ToJava()});
    // Starts the timer without waiting for it. The app has been sent the pending report by then,
    // and a second PurchaseUpdated follows once the payment clears.
    if (order.pending)
        ClearPayment(productId);
}

// Takes the id by value, because the caller's string may be gone when the wait ends.
base::Routine BillingStandIn::ClearPayment(std::string productId) {
    co_await base::RealSeconds(CurrentSettings().pendingSeconds);
    Ledger ledger = Ledger::Load();
    Ledger::Order* order = ledger.Find(productId);
    // The order may have been replaced during the wait, or cleared by another timer, as when
    // Initialize runs again. The exchange lets the first timer alone save and report.
    if (!order || !std::exchange(order->pending, false))
        co_return;
    ledger.Save();
    Tell("PurchaseUpdated", {order->ToJava()});
}

base::Routine BillingStandIn::Consume(Arguments arguments) {
    co_await Latency();
    Finalize("Consume", arguments);
}

base::Routine BillingStandIn::Acknowledge(Arguments arguments) {
    co_await Latency();
    Finalize("Acknowledge", arguments);
}

// Serves both ways to finish an order: consuming removes it, so the product can be bought again,
// while acknowledging keeps it and marks it.
void BillingStandIn::Finalize(const std::string& action, const Arguments& arguments) {
    // A pack that is consumed with nobody to hear of it would be lost.
    if (!listener)
        return;
    const std::string productId = arguments.at(0).AsText();
    std::string token = arguments.at(1).AsText();
    try {
        Ledger ledger = Ledger::Load();
        Ledger::Order* order = ledger.Find(productId);
        // An empty token means whichever order the product has.
        if (!order || order->pending || (!token.empty() && token != order->token))
            throw base::Error("ITEM_NOT_OWNED");
        if (CurrentSettings().failingFinalization)
            throw base::Error("The store is set to fail.");
        // Copied before Remove deletes the order, and it also fills in an empty token, so the
        // success report names the real one.
        token = order->token;
        const bool consume = action == "Consume";
        // Acknowledging twice succeeds without a network or a save. When the offline check throws,
        // the changed flag is lost with this local ledger and the file stays as it was.
        if (consume || !std::exchange(order->acknowledged, true)) {
            if (!platform::Device::Current().isOnline)
                throw base::Error(NameOf(NetworkError));
            if (consume)
                ledger.Remove(token);
            ledger.Save();
        }
    } catch (const base::Error& error) {
        return Tell(action + "Failed", {productId, error.what()});
    }
    Tell(action + "Succeeded", {productId, token});
}

// Failures use the same callback as purchases; state -1 sets them apart from an order's 1 for paid
// and 2 for pending.
void BillingStandIn::FailPurchase(const std::string& productId, int code, const std::string& message) const {
    const JavaObjectPtr report = platform::JavaObject::Make();
    report->Set("state", -1)
        .Set("productId", productId)
        .Set("billingResponseCode", code)
        .Set("billingResponse", NameOf(code))
        .Set("debugMessage", message);
    Tell("PurchaseUpdated", {report});
}

// The ledger is already written when the app hears of a change, from another thread and in a later frame.
void BillingStandIn::Tell(const std::string& callback, const Arguments& arguments) const {
    // Without a listener, before setListener or after destroy, the report is dropped and not kept
    // for later.
    if (listener)
        AnswerLater(listener, callback, arguments);
}

} // namespace standins
