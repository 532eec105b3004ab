/*
 * Checks which provider serves an interstitial, the paid network or cross-promotion, under
 * different remote settings, network answers and selectors. Settings are put in place first, then
 * the program is restarted and started, and Served shows ads one after another and writes down who
 * supplied each. The cases in a test share one program, so each has to set up all that it depends
 * on.
 */
#include "tests/sdk/ads/AdsTest.h"

namespace Halvern::Advertisements {
namespace {

class AdSelection : public AdsTest {
protected:
    void SetUp() override { AddSetting(R"("useDummyProvidersOnDevice": true)"); }

    /// Who served each of the next interstitials: "paid", or the reason for which cross-promotion did.
    std::string Served(int count) {
        Lines served;
        // Cross-promotion is expected as the second provider; the cast gives null if another type
        // stands there.
        const auto house = std::dynamic_pointer_cast<HouseAds>(interstitial->Providers().at(1));
        // Ends early when no ad becomes ready in time. The result then has fewer words than asked
        // for, or none, and the comparison fails instead of hanging.
        while (int(served.size()) < count && program.StepUntil([&] { return interstitial->IsReady(); }, 3)) {
            interstitial->Show();
            program.Step(3);
            // The network's ad puts up a screen named "TestAd"; with no such screen,
            // cross-promotion served and its reason is noted.
            served.push_back(program.Sees("TestAd") ? "paid" : house->reason);
            if (program.Sees("TestAd"))
                CloseAd();
        }
        return fmt::format("{}", fmt::join(served, " "));
    }
};

TEST_F(AdSelection, RemoteSettingsShareTheShows) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"other": "1"})", "paid paid paid"},
        {R"({"CPInterstitialInterval": "2", "ZadeInterstitialMaxNumber": "1"})",
         "paid paid internal-fill paid paid paid"},
        {R"({"CPInterstitialInterval": "", "ZadeInterstitialInterval": "1"})", "paid paid"},
        {R"({"MediationInterstitialRevenueThreshold": "12.5"})", "ecpm-fill ecpm-fill"},
        {R"({"MediationInterstitialRevenueThreshold": "12.5", "CPInterstitialInterval": "-1"})", "paid paid"},
    };
    // Each word of `expected` is one show. With an interval of 2 and a maximum of 1, the third of
    // six shows goes to cross-promotion and the rest stay paid.
    for (const auto& [remote, expected] : cases) {
        OnDevice("remote-config.json", remote);
        program.Restart();
        Start();
        EXPECT_EQ(Served(base::Split(expected, ' ').size()), expected) << remote;
    }
}

TEST_F(AdSelection, CrossPromotionFillsInAndIsToldWhy) {
    // Whether it may come before the first paid ad, and what it fills in as then.
    const std::pair<const char*, const char*> cases[] = {{"yes", ""}, {"True", "internal-fill"}};
    // Only "True" lets cross-promotion come first; "yes" does not count, so nothing is served and
    // Served returns an empty string.
    for (const auto& [first, before] : cases) {
        OnDevice("remote-config.json", fmt::format(R"({{"CpInterstitialPossibleFirst": "{}"}})", first));
        SetNetwork(R"("noFill": true)");
        program.Restart();
        Start();
        EXPECT_EQ(Served(1), before) << first;
        SetNetwork("");
        // Gives the network time to load an ad now that it fills again. Once that has been shown,
        // cross-promotion may step in as "no-fill" in both cases.
        program.StepSeconds(4);
        EXPECT_EQ(Served(1), "paid") << first;
        SetNetwork(R"("noFill": true)");
        EXPECT_EQ(Served(1), "no-fill") << first;
    }
}

TEST_F(AdSelection, TheSimpleSelectorsPreferTheirSideAndFallBack) {
    const std::string shipped = config;
    const struct {
        const char *selector, *network, *provider;
    } cases[] = {
        {"FirstReadySelector", "", "HouseAds"},
        {"CrossPromoFirstSelector", "", "HouseAds"},
        {"CrossPromoLastSelector", "", "MediationInterstitialProvider"},
        {"CrossPromoLastSelector", R"("noFill": true)", "HouseAds"},
    };
    for (const auto& c : cases) {
        // Goes back to the shipped settings, so that one case's selector does not carry over into
        // the next.
        config = shipped;
        Change("OrbkitSelector`1", c.selector + std::string("`1"));
        SetNetwork(c.network);
        program.Restart();
        Start();
        ASSERT_TRUE(interstitial->IsReady()) << c.selector;
        EXPECT_EQ(ClassName(*interstitial->CurrentProvider()), c.provider) << c.selector;
    }
}

} // namespace
} // namespace Halvern::Advertisements
