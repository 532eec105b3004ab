#include "sdk/crosspromo/formats/Interstitial.h"
#include "sdk/crosspromo/formats/InterstitialController.h"
#include "sdk/crosspromo/formats/Rewarded.h"
#include "sdk/crosspromo/formats/RewardedController.h"
#include "standins/device/DeviceRecord.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace Halvern::CrossPromo {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::UnorderedElementsAre;

/// A page that the stand-in web view can draw: the creative, a title with the store platform, a button.
std::string Page(const std::string& app) {
    // The $...$ names and the pause call are filled in or replaced before the page is drawn, so
    // the headline for app "a" reads "a on googlePlay".
    return fmt::format(R"(<body data-background="#224466"><video data-ad="picture" src="$asset_path_0$"></video>
        <h1 data-ad="headline">{} on $platform_name$</h1><a data-ad="click">Play free</a>
        <script>document.getElementById('main_video').pause();</script></body>)",
                       app);
}

/// What an ad went through, in order.
struct Seen {
    // The handlers hold a pointer to this object, so it must outlive the events of the ads it
    // watches. Entries do not say which ad they came from.
    void Watch(IAd& ad) {
        ad.Shown += [this] { events.push_back("Shown"); };
        ad.ShowFailed += [this] { events.push_back("ShowFailed"); };
        ad.Hidden += [this] { events.push_back("Hidden"); };
        ad.Clicked += [this] { events.push_back("Clicked"); };
    }
    std::vector<std::string> events;
};

struct Fullscreen : CrossPromoTest {
    // Serve answers /c/ paths with its own made-up text, so real pages need another path. They are
    // set under /p/, and the item's creative addresses are rewritten to match; the tracking links
    // under /t/ stay as they are. All of it precedes Start, which sends the first requests.
    Fullscreen() {
        for (const char* app : {"a", "b"}) {
            Track(fmt::format("/p/{}.html", app), {Page(app), "text/html"});
            Track(fmt::format("/p/{}.mp4", app), {"not really a video", "video/mp4"});
        }
        const auto item = [](const std::string& app) {
            return base::ReplaceAll(Item(app), "promo.test/c/", "promo.test/p/");
        };
        Answer("default", {Reply({item("a"), item("b")})});
        Start(2);
    }

    // A missing ad or one of another type records a failure but still returns null, so callers
    // that go on to use it need an assertion of their own.
    template <class Ad>
    std::shared_ptr<Ad> Get(AdUnit unit) {
        auto ad = std::dynamic_pointer_cast<Ad>(Service()->GetAd(unit));
        EXPECT_NE(ad, nullptr);
        if (ad)
            seen.Watch(*ad);
        return ad;
    }
    // Hands the event straight to the static handler, which finds the ad by its identifier, so the
    // web view is not involved and records nothing. Units other than Rewarded go to the
    // interstitial controller.
    static void Send(AdUnit unit, const FullscreenAd& ad, const std::string& eventId, const std::string& data = "") {
        (unit == AdUnit::Rewarded ? RewardedController::HandleAdEvent
                                  : InterstitialController::HandleAdEvent)(ad.Identifier(), eventId, data);
    }
    static std::vector<std::string> Record(const char* name) { return standins::DeviceRecord(name).Lines(); }

    Seen seen;
};

TEST_F(Fullscreen, AnInterstitialShowsItsPageAndReportsOneImpressionAndItsClick) {
    ASSERT_TRUE(Service()->IsAdAvailable(AdUnit::Interstitial));
    const auto ad = Get<Interstitial>(AdUnit::Interstitial);
    ASSERT_TRUE(ad);
    // Added before Show, so that it ends both the impression and the click address.
    ad->AddTrackingParam("af_sub3", "no-fill");
    ad->Show();
    EXPECT_THAT(seen.events, IsEmpty()) << "the outcome comes from the plug-in, later";
    program.Step(3);
    EXPECT_THAT(seen.events, ElementsAre("Shown"));
    EXPECT_EQ(program.TextOf("WebViewPage/headline"), "a on googlePlay");
    EXPECT_TRUE(Service()->IsFullscreenAdCurrentlyDisplayed());
    // The second line of the record. If the show was not recorded, at() throws and the test fails
    // instead of reading past the end.
    const std::string shown = Record("webviews").at(1);
    EXPECT_THAT(shown, HasSubstr("ShowInterstitial " + ad->Identifier()));
    EXPECT_THAT(shown, HasSubstr(R"({"$asset_path_0$":"file:///)"));
    EXPECT_THAT(shown,
                HasSubstr(R"("document.getElementById('main_video').pause();":"\n","$platform_name$":"googlePlay"})"));
    program.StepSeconds(1);
    // The placeholder became the reply's waterfallId, w1. Then come the video's assetId and
    // originalName, and last the added parameter, joined with & because the link already has a
    // query.
    EXPECT_THAT(Gets("/t/i"), ElementsAre("/t/i?c=w1&af_ad_id=v1&af_ad=a.mp4&af_sub3=no-fill"));

    program.Tap("WebViewPage/install");
    // The click is reported some frames after the tap, hence the wait for a second event.
    ASSERT_TRUE(program.StepUntil([&] { return seen.events.size() == 2; }, 5));
    EXPECT_EQ(seen.events.back(), "Clicked");
    EXPECT_TRUE(ad->DisplayedAdInfo().AlreadyClicked());
    EXPECT_THAT(Gets("/t/c"), ElementsAre("/t/c?app=a&af_ad_id=v1&af_ad=a.mp4&af_sub3=no-fill"));

    program.Tap("WebViewPage/close");
    program.Step(3);
    EXPECT_THAT(seen.events, ElementsAre("Shown", "Clicked", "Hidden"));
    EXPECT_FALSE(Service()->IsFullscreenAdCurrentlyDisplayed());
    EXPECT_TRUE(ad->IsDestroyed());
    EXPECT_THROW(ad->Show(), base::InvalidOperationError);

    // The impression moved the queue on to the next app.
    const auto next = Get<Interstitial>(AdUnit::Interstitial);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->DisplayedAdInfo().PromotedAppId(), "b");
    EXPECT_NE(next->Identifier(), ad->Identifier());
}

TEST_F(Fullscreen, HiddenComesAFrameAfterTheCloseAndOnlyTheWordTrueGrantsTheReward) {
    // Both event names mean the same close. Blanks and letter case do not matter, so " TRUE "
    // grants, while "1" and empty data do not.
    const struct {
        const char* eventId;
        const char* data;
        bool granted;
    } cases[] = {{"hidden", "True", true},
                 {"OnAdHidden", " TRUE ", true},
                 {"hidden", "false", false},
                 {"OnAdHidden", "", false},
                 {"hidden", "1", false}};
    for (const auto& c : cases) {
        const auto ad = Get<Rewarded>(AdUnit::Rewarded);
        ASSERT_TRUE(ad);
        std::vector<std::string> order;
        ad->HiddenWithResult += [&](bool granted) { order.push_back(fmt::format("HiddenWithResult {}", granted)); };
        // A raw pointer, because a shared one kept in the ad's own handler would keep the ad alive
        // for good. The reward is already readable here, as HiddenWithResult is raised first.
        ad->Hidden += [&, ad = ad.get()] { order.push_back(fmt::format("Hidden {}", ad->GrantReward())); };
        Send(AdUnit::Rewarded, *ad, "shown", "True");
        EXPECT_TRUE(Service()->IsFullscreenAdCurrentlyDisplayed());
        Send(AdUnit::Rewarded, *ad, c.eventId, c.data);
        EXPECT_THAT(order, IsEmpty());
        EXPECT_FALSE(ad->IsDestroyed()) << "until the next frame";
        // The close takes effect in two steps: the displayed flag falls at once, while the events
        // and the destruction wait for the next frame.
        EXPECT_FALSE(Service()->IsFullscreenAdCurrentlyDisplayed());
        program.Step();
        const bool g = c.granted;
        EXPECT_THAT(order, ElementsAre(fmt::format("HiddenWithResult {}", g), fmt::format("Hidden {}", g)))
            << c.eventId << " '" << c.data << "'";
        EXPECT_TRUE(ad->IsDestroyed());
    }

    // Closing from this side tells the plug-in nothing and grants nothing.
    const auto ad = Get<Rewarded>(AdUnit::Rewarded);
    ad->Hide();
    program.Step();
    EXPECT_EQ(seen.events.back(), "Hidden");
    EXPECT_FALSE(ad->GrantReward());
    // Empty for the whole test, since Send goes past the plug-in and Hide does not call it.
    EXPECT_THAT(Record("webviews"), IsEmpty());
}

TEST_F(Fullscreen, APageOfSeveralReportsEachAppAndTheWholeAdOnce) {
    for (const AdUnit unit : {AdUnit::Interstitial, AdUnit::Rewarded}) {
        const auto ad = Get<FullscreenAd>(unit);
        ASSERT_TRUE(ad);
        // The third app has no links and must be passed over without spoiling the other two.
        const std::string seenApps = R"({"data":[{"platformId":"x","links":["https://promo.test/t/x?u={CAMPAIGN_ID}"]},
            {"platformId":"y","links":["https://promo.test/t/y"]},{"platformId":"z"}]})";
        // Sent twice to tell the two kinds apart: the ad's own impression link is used once, but
        // the links of the apps on the page are used each time, so x and y get two requests each.
        for (int i = 0; i < 2; ++i) {
            Send(unit, *ad, "shown", "True");
            Send(unit, *ad, "impression", seenApps);
        }
        program.StepSeconds(1);
        EXPECT_EQ(Gets("/t/i").size(), 1u) << "the whole ad once";
        EXPECT_THAT(Gets("/t/x"),
                    ElementsAre("/t/x?u=w1&af_ad_id=v1&af_ad=a.mp4", "/t/x?u=w1&af_ad_id=v1&af_ad=a.mp4"));
        EXPECT_EQ(Gets("/t/y").size(), 2u);

        // A click that names an app opens the store for that app and marks it in the split list.
        Send(unit, *ad, "click", R"({"platformId":"com.pvl.zoo","links":["https://promo.test/t/s?c={CAMPAIGN_ID}"]})");
        ASSERT_TRUE(program.StepUntil([&] { return seen.events.back() == "Clicked"; }, 5));
        EXPECT_THAT(Gets("/t/s"), ElementsAre("/t/s?c=w1&af_ad_id=v1&af_ad=a.mp4"));
        EXPECT_THAT(ad->DisplayedAdInfo().AlreadyClickedSplit(), ElementsAre("com.pvl.zoo"));
        EXPECT_THAT(Record("store").back(), HasSubstr("id=com.pvl.zoo"));
        EXPECT_THAT(Gets("/t/c"), IsEmpty()) << "the app's own links, not the ad's";
        Send(unit, *ad, "hidden", "False");
        program.Step();
        // The next unit counts its requests from zero. The lock is held to the end of the round,
        // so nothing may be stepped after this.
        const std::lock_guard lock(server->mutex);
        server->gets.clear();
    }
}

TEST_F(Fullscreen, AShowThatFailsKeepsBannersAwayUntilThePageIsClosed) {
    // A plug-in that refuses the call: no event, and the caller learns of it.
    OnDevice("settings.json", R"({"webviews": {"failing": true}})");
    const auto refused = Get<Interstitial>(AdUnit::Interstitial);
    // The failure reaches the caller as an exception, and the ad must not be left marked as
    // displayed, or banners would stay away with no page to close.
    EXPECT_THROW(refused->Show(), std::exception);
    EXPECT_THAT(seen.events, IsEmpty());
    EXPECT_FALSE(Service()->IsFullscreenAdCurrentlyDisplayed());

    // A page that reports it could not be shown still stands in front until it is closed.
    for (const AdUnit unit : {AdUnit::Interstitial, AdUnit::Rewarded}) {
        seen.events.clear();
        const auto failed = Get<FullscreenAd>(unit);
        // The "failing" setting is still on but does not matter here, as these events skip the
        // plug-in.
        Send(unit, *failed, "shown", "False");
        EXPECT_THAT(seen.events, ElementsAre("ShowFailed"));
        EXPECT_TRUE(Service()->IsFullscreenAdCurrentlyDisplayed());
        EXPECT_THAT(Gets("/t/i"), IsEmpty());
        Send(unit, *failed, "hidden", "True");
        // The flag falls with the close itself; Hidden follows a frame later, after a failed show
        // too.
        EXPECT_FALSE(Service()->IsFullscreenAdCurrentlyDisplayed());
        program.Step();
        EXPECT_EQ(seen.events.back(), "Hidden");
    }
}

TEST_F(Fullscreen, EventsThatCannotBeMatchedOrReadAreDroppedWithALine) {
    const auto ad = Get<Interstitial>(AdUnit::Interstitial);
    // The first text breaks off in the middle; the second is valid JSON but an array where an
    // object is needed. Both end in the same error, so two are counted.
    Send(AdUnit::Interstitial, *ad, "click", "{\"platformId\":");
    Send(AdUnit::Interstitial, *ad, "impression", "[1]");
    EXPECT_EQ(program.TakeErrors("whose data cannot be read"), 2);
    Send(AdUnit::Interstitial, *ad, "override");
    EXPECT_EQ(program.TakeErrors("Unrecognized ad event override for interstitial"), 1);
    program.StepSeconds(1);
    EXPECT_THAT(seen.events, IsEmpty());
    EXPECT_THAT(Gets("/t/"), IsEmpty());

    // A close for an ad that is gone still fetches the creatives that the queue lacks.
    EXPECT_THAT(Gets("/p/b"), IsEmpty());
    // The identifier matches no ad, yet the close still sets off the loading. Until now the
    // creatives of "b" had not been requested, as the check above shows.
    InterstitialController::HandleAdEvent("gone", "hidden", "");
    EXPECT_TRUE(program.HasLogged("Received a 'hidden' event for interstitial which is no longer available."));
    program.StepSeconds(1);
    // The two files are fetched side by side, so their order is not fixed.
    EXPECT_THAT(Gets("/p/b"), UnorderedElementsAre("/p/b.mp4", "/p/b.html"));

    // The handlers are static and can still be called once the service is down. They then find no
    // controller, log an error and drop the event. The test's own pointer keeps the ad, so its
    // identifier can still be read.
    Service()->Deinitialize();
    Send(AdUnit::Interstitial, *ad, "shown", "True");
    RewardedController::HandleAdEvent("r", "shown", "True");
    EXPECT_EQ(program.TakeErrors("Interstitial event received, but the controller is not set!"), 1);
    EXPECT_EQ(program.TakeErrors("Rewarded event received, but the controller is not set!"), 1);
    EXPECT_THAT(seen.events, IsEmpty());
}

TEST_F(Fullscreen, TheLastListenerGivenStillReportsForEveryAdById) {
    const auto first = Get<Interstitial>(AdUnit::Interstitial);
    // Two ads can be held at once, each under its own identifier.
    const auto second = Get<Interstitial>(AdUnit::Interstitial);
    ASSERT_TRUE(first && second);
    first->Show();
    program.Step(3);
    // The first page is still open, so this show is refused with an event and not with an
    // exception.
    second->Show();
    program.Step(3);
    EXPECT_THAT(seen.events, ElementsAre("Shown", "ShowFailed")) << "the web view shows one page at a time";
    // The open page belongs to the first ad, so its identifier sends Hidden there; the second ad
    // is neither hidden nor destroyed.
    program.Tap("WebViewPage/close");
    program.Step(3);
    EXPECT_THAT(seen.events, ElementsAre("Shown", "ShowFailed", "Hidden"));
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_FALSE(second->IsDestroyed());
}

TEST(FullscreenContents, ALocalFileBecomesAnAddressThatNamesItExactly) {
    // Slashes and the marks in the fourth row stay as they are. A raw ? or # would cut the path
    // short in an address, so they become %3F and %23, and % itself becomes %25. Other characters
    // are escaped byte by byte in UTF-8: the two bytes c3 a9 give %C3%A9.
    const std::pair<const char*, const char*> cases[] = {
        {"/data/files/Temp/a.mp4", "file:///data/files/Temp/a.mp4"},
        {"/data/my files/p?x=1#top.png", "file:///data/my%20files/p%3Fx=1%23top.png"},
        {"/data/100%/caf\xc3\xa9.png", "file:///data/100%25/caf%C3%A9.png"},
        {"/a-b_c~d/(1)+@:,;.html", "file:///a-b_c~d/(1)+@:,;.html"},
    };
    for (const auto& [path, uri] : cases)
        EXPECT_EQ(LocalFileUri(path), uri);
}

} // namespace
} // namespace Halvern::CrossPromo
