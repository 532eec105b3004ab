#include "game/ui/ads/AdvertisingManager.h"
#include "sdk/ads/IAdvertisementsService.h"
#include "sdk/core/Core.h"
#include "tests/game/bank/BankTest.h"

namespace game {
namespace {

class BankAds : public BankTest {
protected:
    /// Ads go by real time, which needs no frames to pass.
    void Idle(double seconds) {
        program.Clock().Advance(seconds);
        program.Step();
    }

    /// Closes the ad, if one shows.
    bool SawAd(double seconds = 0.2) {
        program.StepSeconds(seconds);
        if (!program.Sees("TestAd"))
            return false;
        EXPECT_TRUE(IsWaiting());
        program.Tap("TestAd/close");
        program.StepSeconds(1.2);
        EXPECT_FALSE(IsWaiting());
        return true;
    }
};

TEST_F(BankAds, OnlyAVideoWatchedToTheEndPays) {
    Play(Veteran(0));
    OpenBank();
    program.Tap("bankPage/dollarsVideo/buy");
    ASSERT_TRUE(SawAd(5.5));
    EXPECT_EQ(Save().GetDollars(), 10);

    // One that the game did not ask for, as the tester window shows them, pays nothing again.
    program.StepSeconds(2);
    Halvern::Core::GetService<Halvern::Advertisements::IAdvertisementsService>()->GetRewardedController()->Show();
    ASSERT_TRUE(SawAd(5.5));
    EXPECT_EQ(Save().GetDollars(), 10);

    program.Tap("bankPage/dollarsVideo/buy");
    ASSERT_TRUE(SawAd(1));
    EXPECT_EQ(Save().GetDollars(), 10);
}

TEST_F(BankAds, AVideoThatFailsToShowLiftsTheOverlay) {
    Play(Veteran(0));
    OpenBank();
    SetDevice(R"({"ads": {"failingDisplay": true}})");
    program.Tap("bankPage/dollarsVideo/buy");
    EXPECT_FALSE(SawAd(1));
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Save().GetDollars(), 0);
}

TEST_F(BankAds, InterstitialsFollowTheCheckoutsAndTheCooldown) {
    engine::RecordDatabase save = Veteran();
    Put(save, "Checkouts", 25);
    SetDevice("{}");
    Play(save);
    program.StepSeconds(2);
    // None in a run's first half hour, which a new player spends in the tutorial.
    Idle(1795);
    EXPECT_FALSE(AdvertisingManager::Instance()->TryShowInterstitial(30));
    Game().ShowInterstitialWithoutChecks();
    EXPECT_FALSE(SawAd());
    Idle(5);
    for (int checkouts = 26; checkouts <= 30; ++checkouts) {
        AdvertisingManager::Instance()->TryShowInterstitial(checkouts);
        EXPECT_EQ(SawAd(), checkouts == 30) << checkouts;
    }
    EXPECT_TRUE(program.Sees("NoAdsUpsellWindowScreen"));

    for (const auto& [seconds, due] : {std::pair(115, false), std::pair(6, true)}) {
        Idle(seconds);
        Game().ShowInterstitialWithoutChecks();
        EXPECT_EQ(SawAd(), due);
    }
    EXPECT_EQ(Save().GetInterstitialShown(), 2);
}

} // namespace
} // namespace game
