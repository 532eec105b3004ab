#include "platform/Device.h"
#include "sdk/purchases/google/GoogleInAppPurchasesProvider.h"
#include "sdk/purchases/google/GooglePurchase.h"
#include "tests/sdk/purchases/PurchasesTest.h"

namespace Halvern::InAppPurchases {
namespace {

using namespace Android::GooglePlayStore;

TEST_F(PurchasesTest, TheStoreDescribesTheCatalogueOnce) {
    Configure();
    Begin();
    int passes = 0;
    service->ProductsInitializationFinished += [&] { ++passes; };
    // Begin has already asked once, and this second request joins the one in flight: one step
    // brings one finished pass, not two.
    service->InitializeProducts();
    EXPECT_FALSE(service->GetProduct("pack")->Initialized());
    program.StepSeconds(1);
    EXPECT_EQ(passes, 1);
    // With the catalogue known, the pass finishes inside the call without a step, and the single
    // recorded query below shows that the store was not asked again.
    service->InitializeProducts();
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(Calls("queryInventory"), Lines{"queryInventory([s.pack, s.unlock, s.unlisted], [s.silver, s.gold])"});

    const ProductPtr pack = service->GetProduct("pack");
    EXPECT_EQ(pack->Price(), "$4.99");
    EXPECT_EQ(pack->TrimmedPrice(), "4.99");
    EXPECT_EQ(pack->PriceAmount(), 4.99);
    EXPECT_EQ(service->StoreCountryCode("androidGooglePlayStore"), "GB");
    EXPECT_EQ(service->StoreCountryCode("appleStoreKit1"), std::nullopt);
}

TEST_F(PurchasesTest, AFailedCatalogueIsAskedForAgain) {
    SetStore(R"("failingQueries": true)");
    Start();
    EXPECT_EQ(program.TakeErrors("OnQueryInventoryFailed"), 1);
    service->Purchase("pack");
    // The list is read without stepping, so the refusal must be raised inside Purchase itself,
    // before a sheet could be tapped.
    EXPECT_EQ(events, (Lines{"will purchase", "ProductNotConfigured"}));
    EXPECT_EQ(program.TakeErrors("InAppPurchases InAppPurchasesService::Purchase Product not initialized: pack"), 1);

    SetStore("");
    service->InitializeProducts();
    program.StepSeconds(1);
    EXPECT_TRUE(service->ProductsInitialized("androidGooglePlayStore"));
}

TEST_F(PurchasesTest, ProviderOrderDecidesTheProviders) {
    const std::string google = R"("Halvern.InAppPurchases.Android.GooglePlayStore.)";
    // An empty order falls back to one provider, and a list of names that match nothing available
    // gives none. The interface and its class are counted as two entries, not merged into one.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 1},
        {R"("Nothing", "Halvern.InAppPurchases.Apple.AppStore.IAppleInAppPurchasesProvider")", 0},
        {google + R"(IGoogleInAppPurchasesProvider", )" + google + R"(GoogleInAppPurchasesProvider")", 2},
    };
    for (const auto& [order, count] : cases) {
        Configure("", order);
        program.Restart();
        Begin();
        EXPECT_EQ(service->Providers().size(), count) << order;
    }
}

TEST_F(PurchasesTest, APackIsConsumedBeforeItIsReportedAndCanBeBoughtAgain) {
    Start();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Buy("pack"), (Lines{"will purchase", "will finalize", "finalized", "Succeeded"}));
        EXPECT_TRUE(latest->Finalized());
        EXPECT_LT((base::DateTime::UtcNow() - latest->Date()).TotalSeconds(), 2);
    }
    // Each round gets its own token, which shows that the second purchase was a new one and not
    // the first delivered again.
    EXPECT_EQ(Calls("consume"), (Lines{"consume(s.pack, test-1)", "consume(s.pack, test-2)"}));
    EXPECT_FALSE(program.Sees("PurchaseSheet"));
}

TEST_F(PurchasesTest, FailuresCarryTheirReasonAndProduct) {
    Start();
    EXPECT_EQ(Buy("pack", "cancel"), (Lines{"will purchase", "UserCancelled"}));
    // Several codes share a reason, and one without a reason of its own, such as 99, ends as None.
    // The original number stays readable through ErrorCode, so callers can still tell such
    // failures apart.
    const std::pair<int, const char*> cases[] = {{-1, "PurchasingUnavailable"}, {3, "PurchasingUnavailable"},
                                                 {4, "ProductNotConfigured"},   {7, "AlreadyOwned restored"},
                                                 {12, "PurchasingUnavailable"}, {99, "None"}};
    for (const auto& [code, outcome] : cases) {
        SetStore(fmt::format(R"("purchaseError": {})", code));
        service->Purchase("pack");
        EXPECT_EQ(Events(), (Lines{"will purchase", outcome}));
        EXPECT_EQ(latest->Product()->Id(), "pack");
        EXPECT_EQ(dynamic_cast<IGooglePlayStoreFailedPurchase&>(*latest).ErrorCode(), code);
    }
    EXPECT_TRUE(service->Purchases().empty());
}

TEST_F(PurchasesTest, APendingPaymentIsConsumedOnceItClearsEvenInALaterRun) {
    Start();
    SetStore(R"("pendingSeconds": 5)");
    EXPECT_EQ(Buy("pack"), (Lines{"will purchase", "Pending"}));
    program.Restart();
    Start();
    // Buy, Start and this call have stepped three seconds in total, short of the five the payment
    // needs, so the new run reports it as still pending. The five seconds stepped next carry it
    // past the limit.
    EXPECT_EQ(Events(), Lines{"Pending"});
    EXPECT_EQ(Events(5), (Lines{"will finalize", "finalized", "Succeeded"}));
}

TEST_F(PurchasesTest, ARefusedConsumeIsMadeGoodThroughAlreadyOwned) {
    Start();
    SetStore(R"("failingFinalization": true)");
    EXPECT_EQ(Buy("pack"), (Lines{"will purchase", "will finalize", "not finalized", "ConsumeFailed"}));
    EXPECT_EQ(program.TakeErrors("OnConsumeFailed"), 1);

    SetStore("");
    // The pack was paid for but never consumed, so the store still counts it as owned and refuses
    // a second sale. The failed purchase carries the original token, which lets Finalize finish
    // the first payment instead of charging again.
    service->Purchase("pack");
    EXPECT_EQ(Events(), (Lines{"will purchase", "AlreadyOwned restored"}));
    service->Finalize(latest);
    EXPECT_EQ(Events(), (Lines{"will finalize", "finalized", "Succeeded"}));
    EXPECT_EQ(latest->Token(), "test-1");
}

TEST_F(PurchasesTest, OverlappingRestoresDeliverAPaidPackOnce) {
    Start();
    service->Purchase("pack");
    program.Tap("PurchaseSheet/buy");
    program.Kill();
    program.Restart();
    // The record spans runs and the killed run may already have asked for a consume, so the check
    // compares against this count and not against zero.
    const std::size_t consumesBefore = Calls("consume").size();

    Begin();
    // This restore overlaps the automatic one, so both announce that they will finalize the same
    // pack. Begin is used instead of Start because the handler has to be attached before the
    // catalogue arrives.
    service->ProductsInitializationSucceeded += [this](const EventArgs&) { service->RestorePurchases(); };
    EXPECT_EQ(Events(), (Lines{"will finalize", "will finalize", "finalized", "Succeeded"}));
    EXPECT_EQ(Calls("consume").size(), consumesBefore + 1);
}

TEST_F(PurchasesTest, APackThatTheStoreListsAgainIsNotDeliveredAgain) {
    Start();
    service->Purchase("pack");
    program.Tap("PurchaseSheet/buy");
    const standins::Ledger beforeConsuming = standins::Ledger::Load();
    Events();
    // Putting back the ledger taken before the consume makes the store list a pack that this
    // device has already delivered. The service must recognise it by its own memory, as the
    // store's answer looks like an unfinished purchase.
    beforeConsuming.Save();
    service->RestorePurchases();
    EXPECT_EQ(Events(), Lines{"AlreadyFinalized"});
}

TEST_F(PurchasesTest, AnUnlockIsRestoredOfflineAndNeverLapses) {
    Start();
    Buy("unlock");
    program.Restart();
    platform::Device::Current().isOnline = false;
    Start();
    EXPECT_EQ(Events(), (Lines{"will finalize", "finalized", "Succeeded restored"}));
    EXPECT_TRUE(dynamic_cast<GooglePurchase&>(*latest).Acknowledged());

    SetStore(R"("failingFinalization": true)");
    service->RestorePurchases();
    // The failure reason is ConsumeFailed although an unlock is acknowledged and not consumed. The
    // failed attempt leaves the purchase finalized, so the player keeps the unlock.
    EXPECT_EQ(Events(), (Lines{"will finalize", "not finalized", "ConsumeFailed"}));
    EXPECT_EQ(program.TakeErrors("OnAcknowledgeFailed"), 1);
    EXPECT_TRUE(service->GetPurchase("test-1")->Finalized());
    EXPECT_EQ(Calls("consume"), Lines{});
}

TEST_F(PurchasesTest, InManualModeTheCallerFinalizes) {
    Start(R"("shouldFinalizePurchasesAutomatically": false,)");
    EXPECT_EQ(Buy("pack"), (Lines{"will purchase", "Succeeded"}));
    EXPECT_FALSE(latest->Finalized());
    service->Finalize(latest->Token());
    EXPECT_EQ(Events(), (Lines{"will finalize", "finalized"}));

    // A token already finalized and one never seen are treated alike: the attempt is announced,
    // fails with an error naming the token, and does not reach the store.
    for (const std::string token : {"test-1", "unknown"}) {
        service->Finalize(token);
        EXPECT_EQ(Events(), (Lines{"will finalize", "not finalized"}));
        EXPECT_EQ(program.TakeErrors(token), 1);
    }
    EXPECT_EQ(Calls("consume").size(), 1u);
}

TEST_F(PurchasesTest, APackIsKeptForTheNextRunWhenTheSdkStopsBeforeTheAnswer) {
    Start();
    service->Purchase("pack");
    program.Tap("PurchaseSheet/buy");
    // Stopping here, before a step, cuts off the store's answer. Nothing is reported as bought in
    // this run, and the next one delivers the pack as a first success, without the restored mark.
    Core::Deinitialize();
    EXPECT_EQ(Events(), (Lines{"will purchase", "will finalize"}));
    program.Restart();
    Start();
    EXPECT_EQ(Events(), (Lines{"will finalize", "finalized", "Succeeded"}));
}

TEST_F(PurchasesTest, AnUnreadableReceiptIsStillAPurchase) {
    Start();
    const auto report = standins::Ledger::Order{"s.pack", "token"}.ToJava();
    // The receipt's JSON no longer parses, but the purchase is built without failing and keeps its
    // state. Acknowledged falls back to false, so an unreadable receipt is not mistaken for a
    // finished one.
    report->Set("originalJson", "{broken");
    const GooglePurchase purchase(*service->GetProvider<GoogleInAppPurchasesProvider>(), *report);
    EXPECT_EQ(purchase.State(), PurchaseState::Succeeded);
    EXPECT_FALSE(purchase.Acknowledged());
}

} // namespace
} // namespace Halvern::InAppPurchases
