/*
 * Exercises the interstitial and rewarded controllers through whole cycles of preparing, showing
 * and finishing, and through the ways these fail. The tests choose how the network behaves, start
 * the service, move simulated time and compare the order of events. Some bypass the controllers
 * and call a provider or a selector directly, to pin down what it does within a single call. The
 * later ones cover consent, faulty configuration and shutdown.
 */
#include "sdk/ads/PrepareAsync.h"
#include "sdk/ads/selectors/FirstReadySelector.h"
#include "sdk/services/consent/IConsentService.h"
#include "tests/sdk/ads/AdsTest.h"

namespace Halvern::Advertisements {
namespace {

TEST_F(AdsTest, AVideoRewardsOnlyWhenWatchedToTheEndAndTheNextOneLoads) {
    Start();
    EXPECT_FALSE(service->GetAdUnitController<IAppOpenAdResult>());
    service->AdImpression += [&](const AdImpressionInfo& paid) {
        events.push_back(fmt::format("{} {} {}", paid.Mediation, paid.Placement, paid.Revenue));
    };
    rewarded->Finished += [&](const IRewardedAdResult&) { events.push_back("finished"); };

    // Six seconds of watching earn the reward and two do not. The second pass also proves the
    // reload, since it starts by requiring a ready ad.
    for (const auto& [seconds, outcome] : {std::pair(6, "True"), std::pair(2, "False")}) {
        ASSERT_TRUE(rewarded->IsReady());
        rewarded->Show([&](const IRewardedAdResult& result) { events.push_back(result.ToString()); });
        program.StepSeconds(seconds);
        EXPECT_TRUE(rewarded->IsShowing());
        CloseAd();
        const std::string result = fmt::format(
            "Result: WasSuccess: True WasRewarded: {} Type: RewardedAdResult Provider: MediationRewardedProvider  ",
            outcome);
        // The exchange empties the list for the next pass. The order matters: the Finished event
        // comes before the callback given to Show.
        EXPECT_EQ(std::exchange(events, {}),
                  (Lines{"covered", "AlMAX default 0.012", "uncovered", "finished", result}));
        // The next load does not start at once: after 0.3 seconds the state is still Default, and
        // one second later the ad must be ready.
        program.StepSeconds(0.3);
        EXPECT_EQ(rewarded->State(), AdState::Default);
        program.StepSeconds(1);
    }
}

TEST_F(AdsTest, RetriesBackOffUpToTheLimitAndStartOverAfterALoad) {
    SetNetwork(R"("noFill": true, "delay": 0)");
    Start(0);
    std::vector<double> failures;
    rewarded->PrepareFailed += [&] { failures.push_back(base::Clock::RealTime()); };
    const auto pass = [&](int tenths) {
        for (int i = 0; i < tenths; ++i) {
            // Step adds one frame itself, so the clock is advanced by the rest and each round
            // makes 0.1 seconds.
            program.Clock().Advance(0.1 - program.FrameSeconds);
            program.Step();
        }
    };
    // 400 seconds hold exactly eleven failures: the ten waits add up to 383.5 seconds, and another
    // 128 would not fit.
    pass(4000);
    const double waits[] = {0.5, 1, 2, 4, 8, 16, 32, 64, 128, 128};
    // Ten gaps need eleven failures. This must stop the test when it fails, because the loop reads
    // failures[i + 1].
    ASSERT_EQ(failures.size(), std::size(waits) + 1);
    // Each gap may exceed its wait by the time of the load and the coarse steps: for 0.5 it must
    // lie between 0.49 and 0.91 seconds.
    for (std::size_t i = 0; i < std::size(waits); ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], waits[i] + 0.2, 0.21) << i;

    SetNetwork("");
    rewarded->Prepare();
    program.StepSeconds(1);
    rewarded->Show();
    CloseAd();
    // If the next load still waited 128 seconds, the ad could not be ready one second later.
    program.StepSeconds(1);
    EXPECT_TRUE(rewarded->IsReady());
}

TEST_F(AdsTest, ASilentNetworkTimesOutAndAShowThenFails) {
    SetNetwork(R"("silent": true)");
    Start(0);
    interstitial->AvailabilityChanged +=
        [&](bool available) { events.push_back(available ? "available" : "unavailable"); };
    // Nothing may be reported while the first request is still within its time.
    program.StepSeconds(9.5);
    EXPECT_EQ(events, Lines{});
    program.StepSeconds(0.7);
    // The show is asked for at 10.2 seconds, and as long again passes before the list is compared.
    // No "covered" appears in it, since no provider was found to show.
    interstitial->Show([&](const IInterstitialAdResult& result) { events.push_back(*result.ErrorDescription); });
    program.StepSeconds(10.2);
    EXPECT_EQ(events, (Lines{"unavailable", "unavailable", "uncovered", "No provider available"}));
}

TEST_F(AdsTest, EveryFailedShowUncoversTheScreenAndReports) {
    Start();
    // Shared by two kinds of failure. Being ready at the end shows that a failed show is followed
    // by a new load.
    const auto show = [&] {
        interstitial->Show([&](const IInterstitialAdResult& result) { events.push_back(*result.ErrorDescription); });
        program.StepSeconds(2);
        EXPECT_EQ(std::exchange(events, {}),
                  (Lines{"covered", "uncovered", "Show Failed Provider was: MediationInterstitialProvider"}));
        EXPECT_TRUE(interstitial->IsReady());
    };
    SetNetwork(R"("failingDisplay": true)");
    show();

    SetNetwork("");
    // The failing display setting is gone by now, so the failure comes from the listener alone.
    // Its error must end the show properly and be logged once.
    interstitial->WillShow += [] { throw base::Error("broken listener"); };
    show();
    EXPECT_EQ(program.TakeErrors("broken listener"), 1);
}

TEST_F(AdsTest, AnInterstitialThatIsNotLoadedFailsInsteadOfHanging) {
    SetNetwork(R"("noFill": true)");
    Start();
    const auto provider = interstitial->Providers().at(0);
    // Calls the provider without its controller. No frame passes before the state is read, so the
    // failure must come within the call.
    provider->Show("default");
    EXPECT_EQ(provider->State(), AdState::ShowFailed);
}

/// A network whose loading breaks before it starts.
class BrokenAds : public HouseAds {
public:
    // Throws before any state is set, so this provider does not become ready as its base would.
    void Prepare(const std::string&) override { throw base::Error("no such network"); }
};

TEST_F(AdsTest, ANetworkThatBreaksWhilePreparingIsNotTakenForReady) {
    Start(0.1);
    const auto broken = std::make_shared<BrokenAds>();
    const auto house = std::make_shared<HouseAds>();
    const Task<ProviderPtr> alone = PrepareAsync(broken, "default");
    // Done without a single step: the error is caught on the way and turned into a null provider.
    ASSERT_TRUE(alone.IsDone());
    EXPECT_EQ(alone.Result(), nullptr);

    // The broken network stands first, so choosing the other one means passing over it.
    const Task<ProviderPtr> chosen = Selectors::SelectFirstReady({broken, house}, "default", {});
    program.Step();
    ASSERT_TRUE(chosen.IsDone());
    EXPECT_EQ(chosen.Result(), house);
    // One error from preparing it alone and one from the selection.
    EXPECT_EQ(program.TakeErrors("no such network"), 2);
}

TEST_F(AdsTest, APrepareDuringTheFirstOneDoesNotFail) {
    Start(0.1);
    rewarded->PrepareFailed += [&] { events.push_back("failed"); };
    // Asked for 0.1 seconds after the start, while the first load is running. The callback must
    // get that load's outcome.
    rewarded->Prepare([&](bool ready) { events.push_back(ready ? "ready" : "not ready"); });
    program.StepSeconds(2);
    EXPECT_EQ(events, Lines{"ready"});
}

TEST_F(AdsTest, MediationWaitsForConsentAndFollowsItsChanges) {
    // Written before Start, so the service begins without a stored decision and has to ask.
    OnDevice("consent.json", "null");
    Start();
    EXPECT_EQ(Calls("InitializeSdk"), Lines{});
    program.Tap("ConsentScreen/accept");
    ASSERT_TRUE(program.StepUntil([&] { return rewarded->IsReady() && interstitial->IsReady(); }, 3));
    EXPECT_EQ(Calls("InitializeSdk").size(), 1u);
    EXPECT_EQ(Calls("SetExtraParameter"), Lines{"SetExtraParameter disable_all_logs=true"});
    EXPECT_EQ(Calls("setDataProcessingOptions"), Lines{"setDataProcessingOptions 0 options, 0, 0"});

    program.Restart();
    // Start fetches the service and controllers again, since the earlier ones belong to the
    // program that has ended.
    Start();
    Core::GetService<Privacy::IConsentService>()->OpenConsentManagementAsync();
    program.Tap("ConsentScreen/deny");
    program.StepSeconds(0.5);
    // Just the latest call counts, because the record can hold earlier values. Denying sets the
    // two flags to opposite values.
    EXPECT_EQ(Calls("SetHasUserConsent").back(), "SetHasUserConsent false");
    EXPECT_EQ(Calls("SetDoNotSell").back(), "SetDoNotSell true");
}

TEST_F(AdsTest, MissingRowsGetDefaultsAndAnUnknownSelectorFallsBack) {
    // Renaming the row leaves rewarded ads without settings, and the next change names a selector
    // that does not exist. Both kinds of ad must still become ready.
    Change("IRewardedAdResult", "Forgotten");
    Change("Selectors.OrbkitSelector`1", "CrossPromoLast`1");
    Start();
    EXPECT_EQ(program.TakeErrors("Could not find selector type Halvern.Advertisements.Selectors.CrossPromoLast`1"), 2);
    EXPECT_TRUE(interstitial->IsReady() && rewarded->IsReady());
}

TEST_F(AdsTest, TheDebuggerOpensOnRequestAndTheAppOpenProviderServes) {
    Change(R"("appLovinId")", R"("showMediationDebugOnStart": true, "appLovinId")");
    Start();
    program.Tap("MediationDebugger/close");

    // The service has no controller for this kind of ad, so the test creates the provider and
    // takes it through its steps itself.
    const auto provider = ReflectionUtility::CreateAll<IAdUnitProvider<IAppOpenAdResult>>().at(0);
    provider->Initialize();
    provider->Prepare("launch");
    program.StepSeconds(0.5);
    provider->Show("");
    program.Tap("TestAd/visit");
    CloseAd();
    EXPECT_EQ(provider->State(), AdState::Finished);
    EXPECT_TRUE(provider->CurrentResult()->WasClicked);
    // The recorded placement is the one given to Prepare.
    EXPECT_EQ(Calls("Show "), Lines{"Show test-app-open launch"});
}

TEST_F(AdsTest, StoppingTheSdkEndsLoadingAndRetries) {
    SetNetwork(R"("noFill": true)");
    Start(1.5);
    Core::Deinitialize();
    // Counted after the shutdown, while a retry would be due, so any load in the next five seconds
    // shows up as a difference.
    const std::size_t loads = Calls("Load").size();
    program.StepSeconds(5);
    EXPECT_EQ(Calls("Load").size(), loads);
    // The test did not clear this reference; it turns false because the controller is gone.
    EXPECT_FALSE(rewarded);
}

} // namespace
} // namespace Halvern::Advertisements
