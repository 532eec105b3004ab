/*
 * Checks that the banner on screen follows the caller's last wish through refreshes, full-screen
 * ads, loss of focus and slow loading. The tests change that wish with Show, Hide or Destroy,
 * disturb the banner, and look at the screen through IsUp, which itself moves time on.
 */
#include "platform/IMediationSdk.h"
#include "tests/sdk/ads/AdsTest.h"

namespace Halvern::Advertisements {
namespace {

class Banner : public AdsTest {
protected:
    bool IsUp() {
        // Half a second passes before the look, so a change asked for just before has time to
        // show. Tests that count time must add it.
        program.StepSeconds(0.5);
        return program.Sees("TestBanner");
    }
};

TEST_F(Banner, ClosesACycleAtEveryRefreshUntilItIsHiddenForGood) {
    Change("25000", "2000");
    Start();
    EXPECT_FALSE(IsUp());
    int cycles = 0;
    banner->Finished += [&](const IBannerAdResult& result) { cycles += result.WasSuccess; };
    banner->Show();
    program.StepSeconds(4);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(cycles, 3);

    banner->Hide();
    for (int refresh = 0; refresh < 5; ++refresh) {
        // Has the network create a banner behind the controller's back, which must not bring a
        // hidden one up.
        platform::MediationSdk().CreateBanner("test-banner");
        EXPECT_FALSE(IsUp());
    }
    EXPECT_EQ(cycles, 3);
}

TEST_F(Banner, StepsAsideForAFullScreenAdAndReturnsOnlyIfWanted) {
    Start();
    // The shown case runs first, so the second pass has a real banner to hide.
    for (const bool wanted : {true, false}) {
        wanted ? banner->Show() : banner->Hide();
        program.StepSeconds(1);
        interstitial->Show();
        EXPECT_FALSE(IsUp());
        CloseAd();
        EXPECT_EQ(IsUp(), wanted);
    }
}

TEST_F(Banner, ComesBackWithTheFocusOnlyIfItWasShowing) {
    AddSetting(R"("destroyBannersOnFocusLost": true)");
    Start();
    for (const bool showing : {true, false}) {
        showing ? banner->Show() : banner->Hide();
        program.SetFocus(false);
        EXPECT_FALSE(IsUp());
        program.SetFocus(true);
        EXPECT_EQ(IsUp(), showing);
    }
}

TEST_F(Banner, HiddenWhileItLoadsStaysHidden) {
    Start();
    banner->Show();
    interstitial->Show();
    program.Step(2);
    // The banner is destroyed while the full-screen ad is up, so closing that ad must not bring it
    // back.
    banner->Destroy();
    CloseAd();
    banner->Hide();
    program.StepSeconds(1);
    EXPECT_FALSE(IsUp());
}

} // namespace
} // namespace Halvern::Advertisements
