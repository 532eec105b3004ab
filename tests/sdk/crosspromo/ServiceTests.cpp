/*
 * Drives the whole cross-promotion service through its life: start, queue requests, availability,
 * clicks, stop and a second start. Each test prepares server answers, registered types or a
 * changed configuration first, then calls Start and reads the results from the service, the
 * recorded queries and the log. That order matters, since the service is expected to find the
 * prepared state when it starts.
 */
#include "sdk/crosspromo/ClickTarget.h"
#include "sdk/crosspromo/DisplayedAdInfo.h"
#include "sdk/crosspromo/NetworkHandler.h"
#include "standins/device/DeviceRecord.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace Halvern::CrossPromo {
namespace {

/// A click target that fails before the real ones are tried.
struct FailingTarget : ClickTarget {
    // Higher numbers go first, so 200 puts this target ahead of the service's own two, at 100 and
    // 99.
    int Priority() const override { return 200; }
    Task<bool> ExecuteClick(AdUnit, AdInfoPtr) override { throw base::Error("no store here"); }
    bool MatchStoreUrl(const std::string&) const override { return false; }
};

/// An ad class of a unit, and one of none.
struct SquareAd {
    virtual ~SquareAd() = default;
};
struct StrangeAd {};

TEST_F(CrossPromoTest, AdClassesNameTheirUnit) {
    // The unit comes from the attribute given at registration, so SquareAd needs no members for
    // it. StrangeAd is registered without one, which makes GetAd throw with the registered name
    // and module in the message.
    ModuleTypes("Test").Class<SquareAd>("Test.SquareAd", AdUnitAttribute{AdUnit::EmbeddedSquare});
    ModuleTypes("Test").Class<StrangeAd>("Test.StrangeAd");
    Start();
    EXPECT_EQ(CrossPromoService::ConvertTypeToAdUnit(base::TypeOf<SquareAd>()), AdUnit::EmbeddedSquare);
    EXPECT_FALSE(Service()->IsAdAvailable<SquareAd>(""));
    // A bulk request for two gives two slots, with null where no ad was ready.
    EXPECT_THAT(Service()->GetAdsInBulk<SquareAd>(2), testing::ElementsAre(nullptr, nullptr));
    try {
        Service()->GetAd<StrangeAd>();
        ADD_FAILURE();
    } catch (const base::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Unsupported ad type: Test.StrangeAd, Test");
    }
}

TEST_F(CrossPromoTest, AStoppedServiceLetsGoOfItsTargetsAndPreparesNoQueuesAgain) {
    Start();
    ASSERT_EQ(Service()->ClickTargets().size(), 2);
    Service()->Deinitialize();
    EXPECT_FALSE(Service()->IsInitialized());
    EXPECT_TRUE(Service()->ClickTargets().empty() && Service()->ImpressionTargets().empty());
    EXPECT_FALSE(Service()->IsAdAvailable(AdUnit::Interstitial));
    // Counted after the stop, so that a query sent by the second Initialize would show as a
    // difference.
    const std::size_t asked = Queries().size();
    Service()->Initialize();
    program.StepSeconds(1);
    EXPECT_TRUE(Service()->IsInitialized());
    EXPECT_EQ(Queries().size(), asked);
}

TEST_F(CrossPromoTest, AvailabilityAsksTheOfflineQueueAfterAFailedRequest) {
    Answer("offline", {Reply({Item("com.pvl.farm")})});
    Start(2);
    EXPECT_FALSE(Service()->IsAdAvailable(AdUnit::Interstitial)) << "the default queue got nothing";
    // Without a placement the check turns to the offline queue once the network handler is
    // offline. An explicit empty placement does not.
    NetworkHandler::SetOffline(true);
    EXPECT_TRUE(Service()->IsAdAvailable(AdUnit::Interstitial));
    EXPECT_FALSE(Service()->IsAdAvailable(AdUnit::Interstitial, ""));
    NetworkHandler::SetOffline(false);
    EXPECT_THROW(Service()->GetAdUnitController(AdUnit(9)), base::ArgumentError);

    Service()->PrepareQueues();
    // Time for a repeated request to show up; the count must stay at the three that Start caused.
    program.StepSeconds(1);
    EXPECT_EQ(Queries().size(), 3) << "tester, offline and default, once";
}

TEST_F(CrossPromoTest, AClickGoesOnToTheNextTargetWhenOneFails) {
    // Registration as a ClickTarget is all it takes for the service to pick the class up at its
    // start.
    ModuleTypes("Test").Class<FailingTarget, ClickTarget>("Test.FailingTarget");
    Start();
    std::vector<int> priorities;
    for (const auto& target : Service()->ClickTargets())
        priorities.push_back(target->Priority());
    EXPECT_THAT(priorities, testing::ElementsAre(200, 100, 99));

    WaterfallEntry entry;
    entry.bundleId = "com.pvl.farm";
    entry.contents = {std::make_shared<Content>(nullptr, std::make_shared<Asset>())};
    const auto info =
        std::make_shared<DisplayedAdInfo>(DisplayedAdInfo::FromAdData(AdData::FromWaterfallEntry(entry), "default"));
    const Task<bool> clicked = Service()->ExecuteClickAsync(AdUnit::Interstitial, info);
    ASSERT_TRUE(program.StepUntil([&] { return clicked.IsDone(); }));
    EXPECT_TRUE(clicked.Result());
    // The first target's exception is logged and does not reach the caller. The click still ends
    // as true because a later target opens the store, exactly once.
    EXPECT_TRUE(program.HasLogged("[CP] Click aborted with error: no store here"));
    EXPECT_EQ(standins::DeviceRecord("store").Lines().size(), 1);
}

TEST_F(CrossPromoTest, WithoutAConfigurationTheServiceStartsWithDefaults) {
    // Nothing here configures cross-promotion, so the value checked below, 2 ads in advance, is a
    // default.
    program.Ship(R"({"diagnostics":{"throwExceptions":true}})");
    Start();
    program.TakeErrors("'ConsentConfigNode' is not set up");
    EXPECT_TRUE(Service()->IsInitialized());
    EXPECT_EQ(Service()->GetAdUnitConfiguration(AdUnit::EmbeddedSquare)->adsDownloadedInAdvance, 2);
}

TEST_F(CrossPromoTest, AnUnknownSourceLeavesTheServiceStopped) {
    // The literal must match the text in config to the letter, spaces included; otherwise nothing
    // is replaced and the service starts as usual.
    program.Ship(base::ReplaceAll(
        config, R"("waterfallsSource": "Halvern.CrossPromo.WaterfallSource.CrossPromoWaterfallSource")",
        R"("waterfallsSource": "Halvern.CrossPromo.Nothing")"));
    Start();
    EXPECT_EQ(program.TakeErrors("The waterfall source instance type is not assignable"), 1);
    // A service that failed to start answers with false and null instead of throwing, and
    // Deinitialize may still be called on it.
    EXPECT_FALSE(Service()->IsInitialized());
    EXPECT_FALSE(Service()->IsAdAvailable(AdUnit::Interstitial));
    EXPECT_EQ(Service()->GetAd(AdUnit::Interstitial), nullptr);
    Service()->Deinitialize();
}

TEST_F(CrossPromoTest, AnEmptySourceNameLeavesTheServiceStopped) {
    program.Ship(base::ReplaceAll(
        config, R"("waterfallsSource": "Halvern.CrossPromo.WaterfallSource.CrossPromoWaterfallSource")",
        R"("waterfallsSource": "")"));
    // An empty name has an error of its own, distinct from that for a name which cannot be used as
    // a source.
    Start();
    EXPECT_EQ(program.TakeErrors("The waterfall source is not set!"), 1);
    EXPECT_FALSE(Service()->IsInitialized());
    EXPECT_EQ(Service()->GetAd(AdUnit::Interstitial), nullptr);
}

} // namespace
} // namespace Halvern::CrossPromo
