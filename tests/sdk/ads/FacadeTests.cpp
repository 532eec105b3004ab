/*
 * Drives the ads facade through its static calls and checks which event names come out, and in
 * which order. Start subscribes one handler to each facade event, and each handler appends its
 * event's name to the fixture's `events`, which also holds lines that no handler here writes, such
 * as "covered". The tests then show ads or move the banner, step the program, and compare the
 * whole list, so a surplus event fails them as surely as an absent one.
 */
#include "engine/storage/Preferences.h"
#include "sdk/facade/ORBKIT.h"
#include "tests/sdk/ads/AdsTest.h"

// The facade's callers are told that it is old; its tests are its callers.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Halvern::Advertisements {
namespace {

using Quenmark::Swiftplay::ORBKIT;

struct Facade : AdsTest {
    void Start() {
        AdsTest::Start();
        ORBKIT::StartORBKIT();
        const std::pair<Event<>&, const char*> named[] = {
            {ORBKIT::VideoSuccessEvent(), "video success"},
            {ORBKIT::VideoFailEvent(), "video fail"},
            {ORBKIT::VideoCancelEvent(), "video cancel"},
            {ORBKIT::VideoDisplayEvent(), "video display"},
            {ORBKIT::InterstitialCloseEvent(), "interstitial close"},
            {ORBKIT::InterstitialDisplayEvent(), "interstitial display"},
            {ORBKIT::InterstitialFailEvent(), "interstitial fail"},
            {ORBKIT::BannerDisplayEvent(), "banner display"},
        };
        // The handler keeps a copy of the name's pointer, because the table is gone once Start
        // returns; the string literals it points to live on.
        for (const auto& [event, name] : named)
            event += [this, name = name] { events.push_back(name); };
    }
};

TEST_F(Facade, TurnsEachOutcomeOfAnAdIntoItsOwnEvent) {
    Start();
    EXPECT_EQ(&ORBKIT::Instance(), &ORBKIT::Instance());
    const auto watch = [&](double seconds) {
        ORBKIT::ShowRewarded("default");
        program.StepSeconds(seconds);
        CloseAd();
        program.StepSeconds(1.5);
    };
    // The length of watching decides the outcome: six seconds end in "video success", two in
    // "video cancel".
    watch(6);
    watch(2);
    EXPECT_EQ(std::exchange(events, {}), (Lines{"covered", "video display", "uncovered", "video success", "covered",
                                                "video display", "uncovered", "video cancel"}));

    SetNetwork(R"("failingDisplay": true)");
    ORBKIT::ShowInterstitial("default");
    program.StepSeconds(2);
    // Taking the list out with std::exchange leaves it empty, so each comparison sees just what
    // happened since the one before.
    EXPECT_EQ(std::exchange(events, {}), (Lines{"covered", "interstitial fail", "uncovered"}))
        << "a failed show is not also closed";

    banner->ShowFailed();
    EXPECT_TRUE(events.empty()) << "a banner that failed to show is not on display";
    banner->Showing();
    EXPECT_EQ(std::exchange(events, {}), Lines{"banner display"});
}

TEST_F(Facade, FollowsTheAdsOfARestartedCore) {
    Start();
    // StartORBKIT ran once, before this teardown. The banner controller is fetched from the new
    // core, so the event can arrive only if the facade has moved its subscriptions over.
    Core::Deinitialize();
    program.Step(2);
    Core::Initialize();
    program.StepSeconds(1);
    const Ref<IBannerController> after = Core::GetService<IAdvertisementsService>()->GetBannerController();
    after->Showing();
    EXPECT_EQ(events, Lines{"banner display"});
}

TEST_F(Facade, AdsTurnedOffForGoodStayOffAfterARestart) {
    Start();
    ORBKIT::DisableAds(true);
    // DisableAds is not called again after the restart, so the choice has to come from what was
    // stored; the last line reads it back as 1.
    program.Restart();
    Start();
    ORBKIT::ShowRewarded("default");
    ORBKIT::ShowInterstitial("default");
    ORBKIT::ShowBanner();
    ORBKIT::StartCachingInterstitial();
    program.StepSeconds(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_EQ(engine::Preferences::GetInt(ORBKIT::NoAdsKey), 1);
}

TEST_F(Facade, OldMembersSayWhereToGoInstead) {
    Start();
    EXPECT_TRUE(ORBKIT::InitializationComplete());
    EXPECT_EQ(ORBKIT::GetDeviceRegion(), "US");
    EXPECT_THROW(ORBKIT::GetParameter("key"), base::NotImplementedError);
    EXPECT_THROW(ORBKIT::ShowMoreGames(), base::NotImplementedError);
    ORBKIT::ShowWifiSettings();
    EXPECT_THAT(standins::DeviceRecord("activity").Lines(),
                testing::ElementsAre("startActivity android.settings.WIFI_SETTINGS"));
}

} // namespace
} // namespace Halvern::Advertisements
