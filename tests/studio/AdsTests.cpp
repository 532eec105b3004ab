/*
 * Runs the ads manager against a configuration and a test adapter that draws ads which can be
 * tapped. The fixture installs the mediation, registers the types and gives the adapter its unit
 * ids before a test calls Initialize. From then on each show call looks for a network that has an
 * adapter, obeys the delays and ends in the completed or failed action. Those actions write to one
 * string, so its text gives both the outcomes and their order.
 */
#include "base/Files.h"
#include "engine/storage/Folders.h"
#include "standins/mediation/MediationStandIn.h"
#include "studio/ads/AdsNetworkMediationSdk.h"
#include "studio/ads/MosselAdsManager.h"
#include "tests/studio/StudioTest.h"

namespace mossel {
namespace {

using Ads::Networks::AdsUnits, Ads::Networks::MediationSdk::AdsNetworkMediationSdk;

constexpr char Adapter[] = "mossel.Ads.Networks.MediationSdk.AdsNetworkMediationSdk";

struct StudioAds : StudioTest {
    StudioAds()
        : StudioTest([] {
              // Without settings of its own, a driven program is served no interstitials.
              base::ReplaceFile(engine::Folders::Device() + "/settings.json", "{}");
              standins::MediationStandIn::Install();
              RegisterMosselTypes();
              AdsNetworkMediationSdk::SetIdForAdUnit(AdsUnits::Interstitial, "test-interstitial");
              AdsNetworkMediationSdk::SetIdForAdUnit(AdsUnits::Rewarded, "test-rewarded");
              AdsNetworkMediationSdk::SetIdForAdUnit(AdsUnits::Banner, "test-banner");
          }) {}

    // The last second gives the manager time to report the outcome after the ad is closed.
    void CloseAdAfter(double seconds) {
        program.StepSeconds(seconds);
        program.Tap("TestAd/close");
        program.StepSeconds(1);
    }

    std::string outcomes;
    Ads::Action completed = [this] { outcomes += "completed;"; };
    Ads::Action failed = [this] { outcomes += "failed;"; };
};

TEST_F(StudioAds, InterstitialsPassOverAMissingNetworkAndKeepEachLocationsDelay) {
    // The absent network has the greater weight, 5 against 1, and show_type 1 takes the heaviest
    // first, so it is tried before the one that works.
    ASSERT_TRUE(Initialize({Network(1, "absent", "5") + "," + Network(2, Adapter, "1"), "",
                            Meta({{"show_type", "1"},
                                  {"interstitial_first_boot", "5"},
                                  {"interstitial_delay", "20"},
                                  {"interstitial_shop_delay", "-1"}})}));
    program.StepSeconds(2);
    // Only 2 of the 5 seconds of interstitial_first_boot have passed, so this is refused and calls
    // failed. After 4 more, 6 in all, the same call succeeds.
    EXPECT_FALSE(MosselAdsManager::ShowInterstitial(completed, failed, "menu"));
    program.StepSeconds(4);
    // By now the first wait is over, so only the shop's delay of -1 holds it back: a negative
    // delay turns a location off.
    EXPECT_FALSE(MosselAdsManager::HasInterstitial("shop"));
    EXPECT_TRUE(MosselAdsManager::ShowInterstitial(completed, failed, "menu"));
    EXPECT_EQ(program.TakeErrors("Cant show absent"), 1);
    EXPECT_FLOAT_EQ(MosselAdsManager::GetInterstitialTimeLeftToShow("menu"), 20);
    CloseAdAfter(1);
    // The "failed;" comes from the early call. Passing over the absent network logs an error but
    // does not call failed.
    EXPECT_EQ(outcomes, "failed;completed;");
    // The 20 seconds count for the menu alone, so the map can show an ad right away.
    EXPECT_FALSE(MosselAdsManager::HasInterstitial("menu"));
    EXPECT_TRUE(MosselAdsManager::HasInterstitial("map"));

    EXPECT_FALSE(MosselAdsManager::ShowRewardedVideo(completed, failed));
    EXPECT_EQ(program.TakeErrors("video is not enabled"), 1);
}

TEST_F(StudioAds, ARewardedVideoEndsInExactlyOneOutcome) {
    // Ties the configuration's short name to the adapter's type, so the network need not carry the
    // full type name.
    MosselAdsManager::SetIdForAd("max", typeid(AdsNetworkMediationSdk));
    ASSERT_TRUE(Initialize({Network(1, "max", "1", "video")}));
    program.StepSeconds(1);
    const struct {
        Ads::Action onCompleted;
        double watched;
        const char* outcome;
    } cases[] = {{completed, 6, "completed;"}, {completed, 1, "failed;"}, {{}, 1, "failed;"}, {{}, 6, ""}};
    for (const auto& [onCompleted, watched, outcome] : cases) {
        ASSERT_TRUE(MosselAdsManager::ShowRewardedVideo(onCompleted, failed));
        CloseAdAfter(watched);
        EXPECT_EQ(std::exchange(outcomes, {}), outcome);
    }
}

TEST_F(StudioAds, TenFailedTriesEndInOneFailure) {
    ASSERT_TRUE(Initialize({Network(1, "absent", "1", "video")}));
    EXPECT_FALSE(MosselAdsManager::ShowRewardedVideo(completed, failed));
    // With a single network each try picks it again. Ten tries log ten errors, yet the caller
    // hears of one failure.
    EXPECT_EQ(program.TakeErrors("Cant show absent, implementation found: False"), 10);
    EXPECT_EQ(outcomes, "failed;");
}

TEST_F(StudioAds, WithoutAConfigurationAnyAdapterServesOnOneTimer) {
    EXPECT_TRUE(MosselAdsManager::ShowBanner()) << "with no adapter yet it still answers true";
    program.StepSeconds(1);
    EXPECT_FALSE(program.Sees("TestBanner/visit"));
    EXPECT_FALSE(Initialize());
    program.TakeErrors("mossel");

    program.StepSeconds(61);
    // The menu's ad also holds back the map just after it, unlike in the configured case, where
    // each location keeps its own delay.
    EXPECT_TRUE(MosselAdsManager::ShowInterstitial(completed, failed, "menu"));
    CloseAdAfter(1);
    EXPECT_FALSE(MosselAdsManager::ShowInterstitial(completed, failed, "map"));
    EXPECT_EQ(outcomes, "completed;failed;");

    EXPECT_TRUE(MosselAdsManager::ShowBanner());
    program.StepSeconds(1);
    EXPECT_TRUE(program.Sees("TestBanner/visit"));
    MosselAdsManager::HideBanner();
    program.Step(2);
    EXPECT_FALSE(program.Sees("TestBanner/visit"));
}

} // namespace
} // namespace mossel
