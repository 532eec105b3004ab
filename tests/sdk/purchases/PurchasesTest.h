/*
 * Runs the purchase service on a simulated store and turns its events into short lines of text
 * that tests can compare as a list. Configure writes the SDK's settings and the store's catalogue,
 * Begin starts the SDK and subscribes, and Start does both and waits for the catalogue. Events
 * then steps the program and hands over what was collected, while Calls reads the requests that
 * reached the store. Configure has to come before the first Begin, but its files stay in place for
 * later runs.
 */
#pragma once

#include "base/Files.h"
#include "engine/storage/Folders.h"
#include "sdk/core/Core.h"
#include "sdk/core/CoreTypes.h"
#include "sdk/purchases/IInAppPurchasesService.h"
#include "sdk/purchases/PurchaseTypes.h"
#include "standins/billing/BillingStandIn.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

namespace Halvern::InAppPurchases {

/// The purchase service on the billing stand-in, with a pack, an unlock and two subscriptions of one group.
class PurchasesTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    /// `settings` are further members of the store's node, each followed by a comma.
    void Configure(std::string_view settings = "", std::string_view providerOrder = "") {
        // Doubled braces are literal ones for fmt. The configuration and the catalogue below
        // differ on purpose: "unlisted" has no item in the store, and the store's plan "m" of gold
        // is not configured, so both mismatches can be tested.
        program.WriteAsset("Core/config.json", fmt::format(R"({{"iapsService": {{"providerOrder": [{}]}},
            "iapsAndroidGooglePlayStore": {{{} "products": [
                {{"productId": "pack", "storeProductId": "s.pack"}},
                {{"productId": "unlock", "storeProductId": "s.unlock", "productType": 2}},
                {{"productId": "silver", "storeProductId": "s.silver", "productType": 3}},
                {{"productId": "gold", "storeProductId": "s.gold", "productType": 3}},
                {{"productId": "unlisted", "storeProductId": "s.unlisted"}}],
            "subscriptionGroups": [{{"productIds": ["silver", "gold"]}}],
            "subscriptionBasePlansAndOffers": [{{"subscriptionProductId": "gold", "basePlans": [{{"basePlanId": "year",
                "storeBasePlanId": "y", "offers": [{{"offerId": "trial", "storeOfferId": "t"}}]}}]}}]}}}})",
                                                           providerOrder, settings));
        // Micros are millionths of the currency unit, so 4990000 stands for 4.99. The trial offer
        // gives no micros.
        program.WriteAsset("device/StoreCatalogue.json", R"({"country": "GB", "currency": "USD", "items": [
            {"id": "s.pack", "title": "Pack", "offers": [{"price": "$4.99", "micros": 4990000}]},
            {"id": "s.unlock", "title": "Unlock", "offers": [{"price": "$0.99", "micros": 990000}]},
            {"id": "s.silver", "title": "Silver", "offers": [{"price": "$1.50", "micros": 1500000, "basePlan": "m"}]},
            {"id": "s.gold", "title": "Gold", "offers": [{"price": "$3.00", "micros": 3000000, "basePlan": "m"},
                {"price": "$30.00", "micros": 30000000, "basePlan": "y"},
                {"price": "$0.00", "basePlan": "y", "offer": "t"}]}]})");
    }

    /// Starts the SDK and asks for the catalogue, but does not wait for it.
    void Begin() {
        AfterFirstSceneLoad();
        service = Core::GetService<IInAppPurchasesService>();
        // The fixture outlives program.Restart(), so lines left unread by an earlier run would
        // otherwise mix with those of the new one.
        events.clear();
        service->WillPurchase += [this](const EventArgs&) { events.push_back("will purchase"); };
        service->WillFinalizePurchase += [this](const EventArgs&) { events.push_back("will finalize"); };
        service->PurchaseFinalizationSucceeded += [this](const PurchasePtr&) { events.push_back("finalized"); };
        service->PurchaseFinalizationFailed += [this](const EventArgs&) { events.push_back("not finalized"); };
        service->SubscriptionStarted += [this](const PurchasePtr&) { events.push_back("subscribed"); };
        service->SubscriptionEnded +=
            [this](const ProductEventArgs& args) { events.push_back("ended " + args.ProductId); };
        service->PurchaseUpdated += [this](const PurchasePtr& purchase) {
            latest = purchase;
            const bool failed = purchase->State() == PurchaseState::Failed;
            // A failure is named by its reason and other states by their own name. A failed
            // purchase with the reason AlreadyOwned that is also restored becomes "AlreadyOwned
            // restored".
            events.push_back(fmt::format("{}{}", failed ? NameOf(purchase->FailureReason()) : NameOf(purchase->State()),
                                         purchase->Restored() ? " restored" : ""));
        };
        // Asking comes last, so that the handlers above also hear events raised during the call.
        service->InitializeProducts();
    }

    void Start(std::string_view settings = "") {
        Configure(settings);
        Begin();
        // Purchases left over from an earlier run may be delivered in this second too. Their lines
        // stay in the list for the next Events() call.
        program.StepSeconds(1);
    }

    /// The events since the last call, once the store has had time to answer.
    Lines Events(double seconds = 1) {
        program.StepSeconds(seconds);
        // The exchange leaves an empty list behind, so a line is returned once and the next call
        // starts afresh.
        return std::exchange(events, {});
    }

    // The sheet is tapped without a step in between, so the catalogue must already be loaded and
    // the store must not be set to refuse the purchase. Lines not yet read are returned along with
    // the new ones.
    Lines Buy(const std::string& productId, const std::string& button = "buy") {
        service->Purchase(productId);
        program.Tap("PurchaseSheet/" + button);
        return Events();
    }

    // The whole file is replaced, so settings do not add up from call to call: SetStore("") writes
    // {"billing": {}} and ends earlier failures.
    static void SetStore(std::string_view settings) {
        base::ReplaceFile(engine::Folders::Device() + "/settings.json",
                          fmt::format(R"({{"billing": {{{}}}}})", settings));
    }

    static Lines Calls(std::string_view method) {
        Lines calls = standins::DeviceRecord("billing").Lines();
        // The match is by prefix over the record of every run so far, so counts include calls made
        // before a restart.
        std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(method); });
        return calls;
    }

    Lines events;
    PurchasePtr latest;
    Ref<IInAppPurchasesService> service;
    // Declared last, the program is destroyed first, while the event list that the handlers write
    // to still exists.
    test::Program program{[] {
        standins::BillingStandIn::Install();
        RegisterCoreTypes();
        RegisterPurchaseTypes();
    }};
};

} // namespace Halvern::InAppPurchases
