/*
 * Follows banners from the waterfall queue to the plug-in's web view and checks the events,
 * tracking requests and plug-in calls that result. The fixture serves the template, pictures and
 * queues, then starts the service; tests take banners from it and step the program so that pending
 * work can run. Some plug-in events are fed straight into the static HandleAdEvent methods, which
 * find the ad by its identifier. Handlers on the banners append to one shared event list, so its
 * order is the order in which the events were raised.
 */
#include "engine/scene/Resources.h"
#include "sdk/crosspromo/formats/Banner.h"
#include "sdk/crosspromo/formats/BannerController.h"
#include "sdk/crosspromo/formats/InterstitialController.h"
#include "standins/device/DeviceRecord.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace Halvern::CrossPromo {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAre;

/// A promoted app of the banner queue, whose picture is at that address.
std::string BannerItem(const std::string& app, const std::string& picture) {
    // Doubled braces are literal JSON braces to fmt. The app name fills every {0}, so it can be
    // recognised again in the asset id and in both tracking addresses.
    return fmt::format(R"({{"productName":"{0}","productId":"{0}",
        "assets":[{{"url":"https://promo.test/p/{1}","adUnitFormat":"hdBannerFormat","assetId":"b-{0}",
                    "originalName":"{1}"}}],
        "clickTargets":{{"googlePlay":{{"bundleId":"{0}","utmSource":""}}}},
        "analytics":{{"onImpression":[{{"uri":"https://promo.test/t/i?app={0}"}}],
                     "onClick":[{{"uri":"https://promo.test/t/c?app={0}"}}]}}}})",
                       app, picture);
}

struct Banners : CrossPromoTest {
    // Everything the service will request is routed before Start. All three picture addresses
    // serve the same PNG, so only the endings of their names can make the service treat them
    // differently.
    Banners() {
        Track("/templates/banner-container.html",
              {engine::Resources::LoadBytes("crosspromo/templates/banner-container.html"), "text/html"});
        const std::string png = engine::Resources::LoadBytes("crosspromo/creatives/pinecart_banner.png");
        for (const char* picture : {"a.png", "v.mp4", "c.MP4"})
            Track(fmt::format("/p/{}", picture), {png, "image/png"});
        Answer("default",
               {fmt::format(R"({{"waterfallId":"w1","queues":[{{"adUnit":"banner","queue":[{},{},{}]}},
                   {{"adUnit":"interstitial","queue":[{}]}}]}})",
                            BannerItem("a", "a.png"), BannerItem("v", "v.mp4"), BannerItem("c", "c.MP4"), Item("f"))});
        Start(2);
    }

    // A null banner is reported here without ending the test, so callers assert on the result
    // before using it. The handlers capture the fixture and do not record which banner raised an
    // event.
    std::shared_ptr<Banner> Get() {
        auto banner = std::dynamic_pointer_cast<Banner>(Service()->GetAd(AdUnit::Banner));
        EXPECT_NE(banner, nullptr);
        if (banner) {
            banner->Shown += [this] { events.push_back("Shown"); };
            banner->ShowFailed += [this] { events.push_back("ShowFailed"); };
            banner->Hidden += [this] { events.push_back("Hidden"); };
            banner->Clicked += [this] { events.push_back("Clicked"); };
        }
        return banner;
    }
    BannerController& Controller() {
        return dynamic_cast<BannerController&>(Service()->GetAdUnitController(AdUnit::Banner));
    }
    // Reduces the device record to call names: lines for events are dropped and the rest are cut
    // at the first space, which removes the arguments.
    static std::vector<std::string> WebViewCalls() {
        std::vector<std::string> calls;
        for (const std::string& line : standins::DeviceRecord("webviews").Lines()) {
            if (!line.starts_with("event "))
                calls.push_back(line.substr(0, line.find(' ')));
        }
        return calls;
    }

    std::vector<std::string> events;
};

TEST_F(Banners, ABannerShowsAtTheBottomAndCanBeHiddenAndShownAgainWithOneImpression) {
    EXPECT_EQ(BannerController::GetSupportedBannerSize(), base::Vec2(320, 50));
    const auto banner = Get();
    ASSERT_TRUE(banner);
    banner->Show();
    program.Step(3);
    EXPECT_TRUE(program.Sees("WebViewBanner/banner"));
    EXPECT_THAT(events, ElementsAre("Shown"));

    program.Tap("WebViewBanner/banner");
    ASSERT_TRUE(program.StepUntil([&] { return events.size() == 2; }, 5));
    EXPECT_EQ(events.back(), "Clicked");
    EXPECT_TRUE(banner->DisplayedAdInfo().AlreadyClicked());

    // Hidden is raised inside the call, before any step, while the view's disappearance is checked
    // only after stepping.
    banner->Hide();
    EXPECT_EQ(events.back(), "Hidden");
    program.Step(3);
    EXPECT_FALSE(program.Sees("WebViewBanner/banner"));
    banner->Show();
    program.StepSeconds(1);
    EXPECT_TRUE(program.Sees("WebViewBanner/banner"));
    EXPECT_THAT(events, ElementsAre("Shown", "Clicked", "Hidden", "Shown"));
    // The asset id and the picture's original name are appended to the tracking address, as for
    // the click below. Showing the banner a second time raises Shown again but sends no second
    // request.
    EXPECT_THAT(Gets("/t/i"), ElementsAre("/t/i?app=a&af_ad_id=b-a&af_ad=a.png")) << "one impression";
    EXPECT_THAT(Gets("/t/c"), ElementsAre("/t/c?app=a&af_ad_id=b-a&af_ad=a.png"));
    EXPECT_THAT(WebViewCalls(),
                UnorderedElementsAre("Initialize", "SetAdEventListener", "ShowBanner", "HideBanner", "ShowBanner"));
    // Index 2 counts raw record lines, events included, unlike the filtered names above. That line
    // must hand the picture over as a local file address.
    const std::string shown = standins::DeviceRecord("webviews").Lines().at(2);
    EXPECT_NE(shown.find(R"({"$asset_path_0$":"file:///)"), std::string::npos) << shown;
}

TEST_F(Banners, AVideoCreativeNeverBecomesABannerUnlessItsEndingIsWrittenOtherwise) {
    std::vector<std::string> apps;
    std::vector<std::shared_ptr<Banner>> shown;
    // The queue holds a.png, v.mp4 and c.MP4. The second is passed over, the third is accepted
    // because of its upper-case ending, and the third request wraps round to the first app.
    for (int i = 0; i < 3; ++i) {
        const auto banner = Get();
        ASSERT_TRUE(banner);
        // Holding the pointers keeps replaced banners alive, so their destroyed state can still be
        // asked for afterwards.
        shown.push_back(banner);
        apps.push_back(banner->DisplayedAdInfo().PromotedAppId());
        banner->Show();
        program.StepSeconds(1);
    }
    EXPECT_THAT(apps, ElementsAre("a", "c", "a"));
    // Each new banner took the place of the one before, which the plug-in reported overridden and then unloaded.
    EXPECT_EQ(Controller().BannerCount(), 1u);
    EXPECT_TRUE(shown[0]->IsDestroyed() && shown[1]->IsDestroyed());
    EXPECT_FALSE(shown[2]->IsDestroyed());
    EXPECT_TRUE(program.HasLogged("[CP] You've shown another banner w/o properly destroying previous banner."));
    EXPECT_EQ(std::ranges::count(WebViewCalls(), "Initialize"), 1) << "the plug-in's banner view starts once";
}

TEST_F(Banners, OverAFullScreenAdABannerIsRefusedAndAFailedShowDestroysIt) {
    const auto interstitial = Service()->GetAd(AdUnit::Interstitial);
    ASSERT_TRUE(interstitial);
    const auto banner = Get();
    ASSERT_TRUE(banner);
    const std::string id = dynamic_cast<FullscreenAd&>(*interstitial).Identifier();
    // Simulates the plug-in's report that the interstitial is on screen, the state in which a
    // banner must be refused.
    InterstitialController::HandleAdEvent(id, "shown", "True");
    banner->Show();
    // The refusal is raised within Show, without a step.
    EXPECT_THAT(events, ElementsAre("ShowFailed"));
    EXPECT_TRUE(program.HasLogged("Attempted to show a banner on top of a fullscreen ad."));
    InterstitialController::HandleAdEvent(id, "hidden", "");
    program.Step();
    EXPECT_THAT(WebViewCalls(), ElementsAre("Initialize")) << "no banner call";

    // A "shown" event carrying "False" reports a failed show. It raises ShowFailed a second time,
    // and the next step unloads the banner, after which Show throws.
    BannerController::HandleAdEvent(banner->Identifier(), "shown", "False");
    EXPECT_THAT(events, ElementsAre("ShowFailed", "ShowFailed"));
    program.Step();
    EXPECT_THAT(WebViewCalls(), ElementsAre("Initialize", "UnloadBanner"));
    EXPECT_THROW(banner->Show(), base::InvalidOperationError);
    EXPECT_THAT(Gets("/t/i?app="), IsEmpty()) << "no banner impression";

    // An unknown event name and an unknown identifier are each logged with their own message
    // rather than thrown.
    BannerController::HandleAdEvent(banner->Identifier(), "impression", "{}");
    EXPECT_EQ(program.TakeErrors("Unrecognized ad event impression for banner"), 1);
    BannerController::HandleAdEvent("gone", "shown", "True");
    EXPECT_EQ(program.TakeErrors("Couldn't match banner on shown event! Id: gone."), 1);
}

} // namespace
} // namespace Halvern::CrossPromo
