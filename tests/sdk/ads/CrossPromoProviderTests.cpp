/*
 * Checks how cross-promotion ads stand in when mediation has none. TestPromotions replaces the
 * promotion service: a test says which units it has, and it hands out TestAd objects whose Shown,
 * Hidden and similar events the test then raises by hand. Most tests go through the controllers,
 * which poll and retry in simulated time, and some create a provider directly to see its state
 * after each call. The last test uses the real promotion service and its page instead.
 */
#include "sdk/ads/crosspromo/CrossPromoProviders.h"
#include "sdk/ads/crosspromo/MoreGamesController.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/crosspromo/CrossPromoTypes.h"
#include "sdk/crosspromo/DisplayedAdInfo.h"
#include "sdk/crosspromo/ICrossPromoService.h"
#include "tests/sdk/ads/AdsTest.h"

namespace Halvern::Advertisements {
namespace {

using CrossPromo::AdUnit;
using namespace CrossPromo::AdvertisementsProvider;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

/// A promotion whose events the test raises.
class TestAd : public CrossPromo::IAd, public CrossPromo::IRewardedAd {
public:
    explicit TestAd(std::string placement) : placement(std::move(placement)) {}

    const CrossPromo::IAdInfo& DisplayedAdInfo() const override { return info; }
    void Show() override {
        // Counted before the refusal, so a failed attempt counts as a show too.
        ++shows;
        if (refuse)
            throw base::InvalidOperationError("The web view cannot be created");
    }
    void Click() override {}
    // Raises no Hidden event; the test does that itself when the ad is to be gone.
    void Hide() override { ++hides; }
    void Destroy() override {}
    void Impress() override {}
    void AddTrackingParam(const std::string& key, const std::string& value) override {
        // Repeated keys are kept in order, so a provider that passed one twice would be noticed.
        parameters.push_back(key + "=" + value);
    }
    bool GrantReward() const override { return reward; }

    std::string placement;
    int shows = 0;
    int hides = 0;
    bool reward = false;
    bool refuse = false; ///< As a plug-in does that cannot make its view.
    std::vector<std::string> parameters;
    CrossPromo::DisplayedAdInfo info;
};

/// Hands out a new test ad for each request of a unit that the test made available.
class TestPromotions : public ServiceObject, public CrossPromo::ICrossPromoService {
public:
    void Initialize() override { isInitialized = true; }
    void Deinitialize() override { isInitialized = false; }
    // Without a placement, both this and GetAd use "default".
    bool IsAdAvailable(AdUnit unit) override { return IsAdAvailable(unit, "default"); }
    bool IsAdAvailable(AdUnit unit, const std::string& placement) override {
        return !placement.empty() && available.contains(unit);
    }
    std::shared_ptr<CrossPromo::IAd> GetAd(AdUnit unit) override { return GetAd(unit, "default"); }
    std::shared_ptr<CrossPromo::IAd> GetAd(AdUnit unit, const std::string& placement) override {
        // A unit in both sets is announced as available and then yields no ad, which is how tests
        // reach that failure.
        if (!available.contains(unit) || empty.contains(unit))
            return nullptr;
        // The list shares ownership, so an ad can still be examined after the provider has let go
        // of it.
        handedOut.push_back(std::make_shared<TestAd>(placement));
        // Copied when the ad is handed out, so refuse must be set before the show and a later
        // change leaves this ad alone.
        handedOut.back()->refuse = refuse;
        return handedOut.back();
    }
    void PrepareQueues() override { ++queuePreparations; }
    bool IsFullscreenAdCurrentlyDisplayed() override { return false; }
    bool IsAppOffline() const override { return false; }

    std::set<AdUnit> available;
    std::set<AdUnit> empty; ///< Said to be available, and yet without an ad.
    bool refuse = false;    ///< The ads handed out refuse to show.
    std::vector<std::shared_ptr<TestAd>> handedOut;
    int queuePreparations = 0;
};

/// The advertising service with its cross-promotion providers, over the test's promotions.
class CrossPromoProviders : public testing::Test {
protected:
    CrossPromoProviders() { SetNetwork(""); }

    void SetNetwork(std::string_view settings) {
        base::ReplaceFile(program.DataFolder() + "/device/settings.json",
                          fmt::format(R"({{"ads": {{{}}}}})", settings));
    }
    void Start(double seconds) {
        // The program already exists when a test writes its settings, so it is restarted here to
        // run with them. The services are fetched afterwards.
        program.Restart();
        AfterFirstSceneLoad();
        service = Core::GetService<IAdvertisementsService>();
        interstitial = service->GetInterstitialController();
        rewarded = service->GetRewardedController();
        service->FullscreenAdShown += [this](bool covered) { events.push_back(covered ? "covered" : "uncovered"); };
        program.StepSeconds(seconds);
    }
    // Looked up on each call, because a reference kept from before Start would belong to the
    // program that was restarted.
    static TestPromotions& Promotions() { return *Core::GetService<TestPromotions>(); }
    // Needs at least one ad handed out, since back() on an empty list is undefined. Tests
    // therefore show an ad first.
    static TestAd& LastAd() { return *Promotions().handedOut.back(); }

    std::vector<std::string> events;
    Ref<IAdvertisementsService> service;
    Ref<IInterstitialController> interstitial;
    Ref<IRewardedController> rewarded;
    test::SdkProgram program{[](const ModuleTypes& types) {
        standins::InstallStandIns();
        RegisterServicesTypes();
        RegisterAdTypes();
        RegisterCrossPromoProviderTypes();
        // The interface is registered by hand, with the test's class behind it, in place of the
        // real promotion types.
        types.Interface<CrossPromo::ICrossPromoService, ICoreService>("Halvern.CrossPromo.ICrossPromoService",
                                                                      ServiceIdentifyingTypeAttribute{});
        types.Class<TestPromotions, CrossPromo::ICrossPromoService>("Test.TestPromotions");
    }};
};

TEST_F(CrossPromoProviders, PromotionsFillInterstitialsAndRewardedAdsWhenMediationHasNone) {
    SetNetwork(R"("noFill": true)");
    Start(1);
    Promotions().available = {AdUnit::Interstitial, AdUnit::Rewarded};
    // The promotions became available after the start, when mediation had already been asked, so
    // the controllers may need several retries. The 60 seconds are a limit in simulated time.
    ASSERT_TRUE(program.StepUntil([&] { return interstitial->IsReady() && rewarded->IsReady(); }, 60));

    std::vector<std::string> results;
    interstitial->Show([&](const IInterstitialAdResult& result) { results.push_back(result.ToString()); });
    program.Step(2);
    ASSERT_EQ(LastAd().shows, 1);
    // The parameter has to be on the ad by the time it is shown, before any event comes back from
    // it.
    EXPECT_THAT(LastAd().parameters, ElementsAre(testing::StartsWith("af_sub3="))) << "the selector's reason";
    // Raised in the order of a real ad. The result is expected after Hidden and two more frames.
    LastAd().Shown();
    LastAd().Clicked();
    LastAd().Hidden();
    program.Step(2);
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_THAT(results[0], testing::HasSubstr("WasSuccess: True"));
    EXPECT_THAT(events, ElementsAre("covered", "uncovered"));

    // A rewarded ad always finishes as shown, and pays out only when the ad granted the reward.
    for (const bool earned : {false, true}) {
        ASSERT_TRUE(program.StepUntil([&] { return rewarded->IsReady(); }, 60));
        // Empty until the callback runs. A plain bool would let the unrewarded pass succeed even
        // if no result came.
        std::optional<bool> paid;
        const Type* provider = nullptr;
        rewarded->Show([&](const IRewardedAdResult& result) {
            EXPECT_TRUE(result.WasSuccess);
            paid = result.WasRewarded;
            provider = result.ProviderType;
        });
        program.Step(2);
        // Set before Hidden, so the grant is in place by the time the ad closes and the result is
        // made.
        LastAd().reward = earned;
        LastAd().Shown();
        LastAd().Hidden();
        program.Step(2);
        EXPECT_EQ(paid, earned);
        EXPECT_EQ(provider, &base::TypeOf<CrossPromoRewardedProvider>());
    }
}

TEST_F(CrossPromoProviders, APromotionThatCannotBeShownEndsTheShowAsFailed) {
    SetNetwork(R"("noFill": true)");
    Start(1);
    Promotions().available = {AdUnit::Interstitial};
    // Availability is still reported, so the controller becomes ready and the failure comes at the
    // show itself.
    Promotions().refuse = true;
    ASSERT_TRUE(program.StepUntil([&] { return interstitial->IsReady(); }, 60));

    std::vector<std::string> results;
    interstitial->Show([&](const IInterstitialAdResult& result) { results.push_back(result.ToString()); });
    program.Step(2);
    // The error thrown by the ad is logged once and goes no further; the caller receives it as a
    // failed result.
    EXPECT_EQ(program.TakeErrors("The web view cannot be created"), 1);
    ASSERT_THAT(results, SizeIs(1)) << "the caller is not left waiting";
    EXPECT_THAT(results[0], testing::HasSubstr("WasSuccess: False"));
    EXPECT_THAT(events, ElementsAre("covered", "uncovered"));
}

TEST_F(CrossPromoProviders, AProviderWaitsForItsAdAndAsksForTheQueuesOnce) {
    Start(2);
    // Nothing is available yet, so the provider stays in Preparing instead of failing.
    const Ref<IAdUnitController<IMoreGamesAdResult>> moreGames =
        MoreGames::MoreGamesAdvertisementServiceExtensions::GetCrossPromoMoreGamesController(*service);
    ASSERT_TRUE(moreGames);
    ASSERT_THAT(moreGames->Providers(), SizeIs(1));
    EXPECT_EQ(moreGames->Providers()[0]->State(), AdState::Preparing);
    EXPECT_FALSE(moreGames->IsReady());
    // Other providers may have asked as well, so the count is a baseline for comparison and not a
    // fixed number.
    const int preparations = Promotions().queuePreparations;
    EXPECT_GE(preparations, 1);

    Promotions().available.insert(AdUnit::MoreGames);
    // No new request is made here: the waiting provider has to notice the ad by itself within 0.55
    // seconds.
    program.StepSeconds(0.55);
    EXPECT_TRUE(moreGames->IsReady());
    moreGames->Prepare("default");
    EXPECT_EQ(Promotions().queuePreparations, preparations) << "once for each kind of ad";

    // A page that cannot be shown finishes the cycle as failed, and the next one is waited for again.
    std::vector<bool> outcomes;
    moreGames->Show([&](const IMoreGamesAdResult& result) { outcomes.push_back(result.WasSuccess); });
    program.Step(2);
    LastAd().ShowFailed();
    program.Step(2);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(CrossPromoProviders, TrackingParametersAndThePlacementReachTheAdOfTheNextShowOnly) {
    Start(1);
    Promotions().available = {AdUnit::Interstitial};
    // Created outside the service, so no controller prepares or shows it in between.
    CrossPromoInterstitialProvider provider;
    provider.Prepare("checkout");
    EXPECT_EQ(provider.State(), AdState::Ready) << "at once while the service has an ad";
    provider.AddTrackingParameter("af_sub3", "no-fill");
    // The same key again replaces the first value. TestAd would keep both, so the replacing
    // happens in the provider.
    provider.AddTrackingParameter("af_sub3", "internal-fill");
    provider.Show("checkout");
    EXPECT_THAT(LastAd().parameters, ElementsAre("af_sub3=internal-fill"));
    EXPECT_EQ(LastAd().shows, 1);
    // Not yet Showing, because the ad has not raised Shown.
    EXPECT_EQ(provider.State(), AdState::WillShow);
    // A second show takes a new ad. The parameters were used up by the first, and the placement
    // comes from this call, not from Prepare.
    provider.Show("day");
    EXPECT_EQ(LastAd().placement, "day");
    EXPECT_THAT(LastAd().parameters, IsEmpty());
    EXPECT_EQ(provider.CurrentResult()->Placement, "day");

    // The unit stays available but gives no ad, so the show fails within the call and logs an
    // error.
    Promotions().empty = {AdUnit::Interstitial};
    provider.Show("day");
    EXPECT_EQ(provider.State(), AdState::ShowFailed);
    EXPECT_EQ(program.TakeErrors("No ad to show"), 1);
}

TEST_F(CrossPromoProviders, ABannerThatFailsToShowIsNotCountedAsShowing) {
    Start(1);
    Promotions().available = {AdUnit::Banner};
    // In both sets at once, the unit looks available and GetAd returns null.
    Promotions().empty = {AdUnit::Banner};
    CrossPromoBannerProvider banner;
    banner.Show("default");
    EXPECT_EQ(program.TakeErrors("No ad to show"), 1);
    EXPECT_EQ(banner.State(), AdState::ShowFailed);
    EXPECT_FALSE(banner.CurrentResult()->WasSuccess);

    // A banner counts from its show on, and a hide asked for before it is up is done once it is.
    Promotions().empty.clear();
    banner.Show("default");
    // Unlike the interstitial, which waits in WillShow, a banner is Showing before its ad raises
    // Shown.
    EXPECT_EQ(banner.State(), AdState::Showing);
    EXPECT_TRUE(banner.CurrentResult()->WasSuccess);
    banner.Hide();
    // The hide is passed on at once, giving one, and repeated when the ad reports that it is up,
    // giving two. Without the repeat, a banner that appears late would stay on screen.
    EXPECT_EQ(LastAd().hides, 1);
    LastAd().Shown();
    EXPECT_EQ(LastAd().hides, 2);
}

TEST_F(CrossPromoProviders, APrepareWhileTheFirstAwaitsItsNetworkDoesNotFail) {
    // Mediation only, without remote settings: after one retry the selector answers the silent network, which the
    // first prepare then waits for.
    std::string config = engine::Resources::LoadBytes("Core/config.json");
    for (const auto& [from, to] : {
             std::pair(
                 R"("rewardedVideoConfiguration": {"mediationTimeout": 15000, "retryCount": 3, "cpAdInterval": 0)",
                 R"("rewardedVideoConfiguration": {"mediationTimeout": 300, "retryCount": 1, "cpAdInterval": -1)"),
             std::pair(R"("OrbkitSelectorConfigNode": {)",
                       R"("OrbkitSelectorConfigNode": {"importFirebaseConfig": false,)"),
         }) {
        // Stops the test if the shipped text has changed. Otherwise replace would be called with
        // npos and throw.
        ASSERT_NE(config.find(from), config.npos) << from;
        // Replaces the first occurrence, measured by the length of the old text, so the new one
        // may be longer.
        config.replace(config.find(from), std::string_view(from).size(), to);
    }
    // Shipped before Start, whose restart then runs with the changed configuration.
    program.Ship(config);
    SetNetwork(R"("silent": true)");
    Start(2);
    rewarded->PrepareFailed += [&] { events.push_back("failed"); };
    // This request arrives while the first is still waiting for the silent network.
    rewarded->Prepare([&](bool ready) { events.push_back(ready ? "ready" : "not ready"); });
    program.StepSeconds(1);
    // Neither outcome may be reported: the second request has to keep waiting, and an early
    // "failed" or "not ready" would mean it was turned away.
    EXPECT_EQ(events, std::vector<std::string>{});
}

} // namespace
} // namespace Halvern::Advertisements

namespace Halvern::Advertisements {
namespace {

TEST(CrossPromoMoreGames, TheAdvertisingServiceShowsThePageOfTheCrossPromotionService) {
    // Registers the real promotion types where the fixture above puts its own, so the page comes
    // from the actual service.
    test::SdkProgram program{[](const ModuleTypes&) {
        standins::InstallStandIns();
        RegisterServicesTypes();
        CrossPromo::RegisterCrossPromoTypes();
        RegisterAdTypes();
        RegisterCrossPromoProviderTypes();
    }};
    AfterFirstSceneLoad();
    const Ref<IAdUnitController<IMoreGamesAdResult>> moreGames =
        Core::GetService<IAdvertisementsService>()->GetAdUnitController<IMoreGamesAdResult>();
    ASSERT_TRUE(moreGames);
    ASSERT_TRUE(program.StepUntil([&] { return moreGames->IsReady(); }, 10));

    std::vector<std::string> results;
    moreGames->Show([&](const IMoreGamesAdResult& result) { results.push_back(result.ToString()); });
    // The page takes time to open, so its close button is awaited for up to six seconds before the
    // tap.
    ASSERT_TRUE(program.StepUntil([] { return test::Program::Sees("WebViewPage/close"); }, 6));
    program.Tap("WebViewPage/close");
    program.Step(3);
    ASSERT_THAT(results, testing::SizeIs(1));
    // Closing the page counts as success, and the provider's name proves that the promotion
    // service served it.
    EXPECT_THAT(results[0], testing::HasSubstr("WasSuccess: True"));
    EXPECT_THAT(results[0], testing::HasSubstr("Provider: CrossPromoMoreGamesProvider"));
}

} // namespace
} // namespace Halvern::Advertisements
