#include "sdk/crosspromo/formats/Banner.h"
#include "sdk/crosspromo/formats/Rewarded.h"
#include "standins/device/DeviceRecord.h"
#include "standins/server/PromotionServer.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace Halvern::CrossPromo {
namespace {

using testing::Contains, testing::HasSubstr;

/// The shipped promotion server with its real replies, creatives and tracking routes.
struct OnThePromotionServer : CrossPromoTest {
    OnThePromotionServer() {
        // Scripted runs keep the server's interstitials away unless the settings say otherwise.
        OnDevice("settings.json", "{}");
        // Installed before Start, so the first queue requests already meet this server.
        standins::InstallPromotionServer();
        Start(3);
    }
    /// What the server recorded of one kind for one unit.
    static std::vector<std::string> Recorded(const std::string& kind, const std::string& unit) {
        std::vector<std::string> found;
        for (const std::string& line : standins::DeviceRecord("crosspromo").Lines()) {
            // The space after the kind keeps "click" from matching a longer word. The unit is
            // matched as a prefix, so "unit=a" would also find "unit=ab".
            if (line.starts_with(kind + " ") && line.find("unit=" + unit) != std::string::npos)
                found.push_back(line);
        }
        return found;
    }
};

TEST_F(OnThePromotionServer, EachFormatShowsItsPageAndTheServerHearsOfItsImpressionAndClick) {
    const auto interstitial = Service()->GetAd(AdUnit::Interstitial);
    ASSERT_TRUE(interstitial);
    int hidden = 0;
    interstitial->Hidden += [&] { ++hidden; };
    interstitial->Show();
    program.Step(3);
    EXPECT_EQ(program.TextOf("WebViewPage/headline"), "Pine Cart Rally");
    program.Tap("WebViewPage/install");
    program.StepSeconds(1);
    EXPECT_TRUE(program.Sees("StoreNotice/message"));
    program.Tap("WebViewPage/close");
    program.Step(2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Recorded("impression", "interstitial").size(), 1u);
    EXPECT_EQ(Recorded("click", "interstitial").size(), 1u);
    EXPECT_THAT(standins::DeviceRecord("store").Lines(), Contains(HasSubstr("com.halvernplay.pinecart")));

    const auto rewarded = std::dynamic_pointer_cast<Rewarded>(Service()->GetAd(AdUnit::Rewarded));
    ASSERT_TRUE(rewarded);
    // Empty until the event arrives, which tells "not raised" from "raised with false".
    std::optional<bool> granted;
    rewarded->HiddenWithResult += [&](bool value) { granted = value; };
    rewarded->Show();
    // The countdown has to run out before the close, since the reward depends on it.
    program.StepSeconds(6);
    EXPECT_EQ(program.TextOf("WebViewPage/countdown"), "Reward earned");
    program.Tap("WebViewPage/close");
    program.Step(2);
    EXPECT_EQ(granted, true);
    EXPECT_TRUE(rewarded->GrantReward());
    EXPECT_EQ(Recorded("impression", "rewarded").size(), 1u);

    const auto banner = Service()->GetAd(AdUnit::Banner);
    ASSERT_TRUE(banner);
    banner->Show();
    program.Step(3);
    program.Tap("WebViewBanner/banner");
    program.StepSeconds(1);
    EXPECT_EQ(Recorded("impression", "banner").size(), 1u);
    EXPECT_EQ(Recorded("click", "banner").size(), 1u);
    // A banner is taken down by its owner, and the page needs a few frames to go.
    banner->Destroy();
    program.Step(2);
    EXPECT_FALSE(program.Sees("WebViewBanner/banner"));
}

} // namespace
} // namespace Halvern::CrossPromo
