/*
 * Drives the More Games page from the server's reply, through the ad that the service hands out,
 * to the calls recorded for the web view, and checks the events and tracking requests that come
 * out. The fixture sets the reply in its constructor, so it is in place before a test calls Start.
 * A test then takes the ad from Page, subscribes with Listen before showing it so that no event is
 * missed, and opens it with OpenPage. The last test needs no server and checks the button of a
 * mock cover in a small tree of its own.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/elements/Document.h"
#include "sdk/crosspromo/moregames/FullScreenHideMoreGamesMock.h"
#include "sdk/crosspromo/moregames/MoreGamesController.h"
#include "sdk/services/consent/IConsentService.h"
#include "standins/device/DeviceRecord.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace Halvern::CrossPromo {
namespace {

using testing::ElementsAre, testing::EndsWith, testing::IsEmpty, testing::SizeIs, testing::UnorderedElementsAre;

/// The shipped more-games reply and page, on the test's server.
struct MoreGamesTest : CrossPromoTest {
    MoreGamesTest() { AnswerMoreGames({engine::Resources::LoadBytes("crosspromo/replies/moregames.json")}); }

    static std::shared_ptr<IAd> Page() { return Service()->GetAd(AdUnit::MoreGames); }
    // The handlers append to one shared list, so the list also proves the order of events. Call
    // this once per ad: a second call would record each event twice.
    void Listen(IAd& ad) {
        ad.Shown += [this] { events.push_back("Shown"); };
        ad.ShowFailed += [this] { events.push_back("ShowFailed"); };
        ad.Clicked += [this] { events.push_back("Clicked"); };
        ad.Hidden += [this] { events.push_back("Hidden"); };
    }
    static std::vector<std::string> ShowCalls() {
        std::vector<std::string> calls = standins::DeviceRecord("webviews").Lines();
        // The blank after the name belongs to the match. It keeps out other web view calls, even
        // one whose name merely begins the same way.
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("ShowMoreGames "); });
        return calls;
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The three extra steps
    // let events that follow the opening, such as Shown, reach the listeners.
    void OpenPage(IAd& page) {
        page.Show();
        ASSERT_TRUE(program.StepUntil([] { return test::Program::Sees("WebViewPage"); }, 4));
        program.Step(3);
    }

    std::vector<std::string> events;
};

TEST_F(MoreGamesTest, ThePageNamesTheInstalledAppsAndReportsEachAppSeenOnce) {
    Start(2);
    const std::shared_ptr<IAd> page = Page();
    ASSERT_TRUE(page);
    EXPECT_EQ(Page(), page) << "the same ad until it is destroyed";
    Listen(*page);
    OpenPage(*page);
    EXPECT_THAT(events, ElementsAre("Shown"));
    EXPECT_TRUE(Service()->IsFullscreenAdCurrentlyDisplayed());
    ASSERT_THAT(ShowCalls(), SizeIs(1));
    // The last argument of the call carries the installed apps as one comma-separated text. Both
    // of them still appear among the impressions below, so being installed does not keep an app
    // from being counted.
    EXPECT_THAT(ShowCalls().back(),
                EndsWith(R"( {"$whitelist_0$":"com.halvernplay.lanternkeep, com.halvernplay.gearworks"})"));
    // The order is left open because the requests are sent separately and may arrive in any
    // sequence.
    EXPECT_THAT(Gets("/track/impression"), UnorderedElementsAre("/track/impression?app=pinecart&unit=moregames",
                                                                "/track/impression?app=tidepool&unit=moregames",
                                                                "/track/impression?app=lanternkeep&unit=moregames",
                                                                "/track/impression?app=skybakery&unit=moregames",
                                                                "/track/impression?app=gearworks&unit=moregames"));

    // The click address is sent as the server gave it, and only at the app's first click.
    program.Tap("WebViewTile");
    program.StepSeconds(1);
    program.Tap("WebViewTile");
    program.StepSeconds(1);
    // Two taps raise Clicked twice but send one request, so the event and the tracking are counted
    // separately.
    EXPECT_THAT(Gets("/track/click"), ElementsAre("/track/click?app=pinecart&unit=moregames"));
    EXPECT_THAT(events, ElementsAre("Shown", "Clicked", "Clicked"));

    program.Tap("WebViewPage/close");
    program.Step(3);
    EXPECT_THAT(events, ElementsAre("Shown", "Clicked", "Clicked", "Hidden"));
    EXPECT_FALSE(Service()->IsFullscreenAdCurrentlyDisplayed());
    const std::shared_ptr<IAd> next = Page();
    ASSERT_TRUE(next);
    EXPECT_NE(next, page) << "a closed page's ad is not handed out again";
    OpenPage(*next);
    ASSERT_THAT(ShowCalls(), SizeIs(2));
    // The call's name and its blank take 14 characters, so the first 50 cover the 36 that follow,
    // where the ad's id stands. Comparing whole lines could pass because of some other argument.
    EXPECT_NE(ShowCalls()[0].substr(0, 50), ShowCalls()[1].substr(0, 50)) << "each ad has an id of its own";
    EXPECT_THAT(Gets("/track/impression"), SizeIs(5)) << "an app counts as seen once";
}

TEST_F(MoreGamesTest, APageThatTakesLongerThanFiveSecondsFailsTheShowAndALateCopyIsLeftAlone) {
    // Every answer takes 6 seconds. Start(7) is just long enough for the reply to arrive, while a
    // page download of 6 seconds overruns the limit of 5.
    OnDevice("settings.json", R"({"network":{"latency":6}})");
    program.Restart();
    Start(7);
    const std::shared_ptr<IAd> page = Page();
    ASSERT_TRUE(page);
    Listen(*page);
    page->Show();
    // The second call, made while the first is pending, only logs. It adds no event, as the single
    // ShowFailed below confirms.
    page->Show();
    EXPECT_TRUE(program.HasLogged("The More Games ad is already being displayed."));
    program.StepSeconds(4.9);
    EXPECT_THAT(events, IsEmpty());
    // This brings the time since Show to 5.1 seconds, just past the limit; the check at 4.9
    // seconds shows that the failure does not come early.
    program.StepSeconds(0.2);
    EXPECT_THAT(events, ElementsAre("ShowFailed"));
    EXPECT_TRUE(program.HasLogged("[MoreGamesController]  Download timed out after 5s"));

    program.StepSeconds(1);
    // About 6.1 seconds have passed since Show, so the download has arrived by now, after its show
    // was given up.
    EXPECT_THAT(ShowCalls(), IsEmpty()) << "the page that came too late opens nothing";
    // OpenPage waits at most 4 seconds, less than the 6 a download would need, so success here
    // means that the page came from the cache.
    OpenPage(*page);
    EXPECT_THAT(events, ElementsAre("ShowFailed", "Shown")) << "from the cache, which the late copy filled";
}

TEST_F(MoreGamesTest, TheServerIsAskedUntilItAnswersAndThenNeverAgain) {
    OnDevice("settings.json", R"({"privacy":{"limitAdTracking":true}})");
    AnswerMoreGames({.status = 204});
    // Asking for consent again is what makes the service look at its queries anew. The doubled
    // braces are literal braces to fmt; only the inner pair takes the value.
    const auto changeConsent = [this](bool limited) {
        OnDevice("settings.json", fmt::format(R"({{"privacy":{{"limitAdTracking":{}}}}})", limited));
        Core::GetService<Privacy::IConsentService>()->AskForConsentAsync(Privacy::ConsentType::AdvertisingIdentifier);
        program.StepSeconds(2);
    };
    Start(2);
    ASSERT_THAT(MoreGamesQueries(), SizeIs(1));
    // This first query is kept for the end of the test, where its advertising id is compared with
    // that of the later one.
    const base::Json query = base::Json::Parse(MoreGamesQueries().front());
    EXPECT_EQ(query.Find("adUnits")->Dump(), R"(["moreGames"])");
    EXPECT_EQ(query.Find("productId")->AsText(), "com.pvl.supermarket");
    EXPECT_EQ(query.Find("osType")->AsText(), "android");
    // The key is present with a null value, not left out: Find is dereferenced here, so a missing
    // key would not pass.
    EXPECT_TRUE(query.Find("queueName")->IsNull());
    EXPECT_FALSE(Service()->IsAdAvailable(AdUnit::MoreGames));
    EXPECT_EQ(Page(), nullptr);

    // An app without a store target of this install is left off the page.
    AnswerMoreGames({R"({"htmlUrl":"https://promo.test/creatives/moregames.html",
        "clickTargets":{"com.halvernplay.pinecart":{"googlePlay":{"bundleId":"com.halvernplay.pinecart"}},
                        "com.halvernplay.tidepool":{"web":{"url":"https://promo.test/apps/tidepool"}}}})"});
    // The 204 brought no page, so the change of consent leads to a second query. Of the two apps
    // in the new reply, tidepool has only a web target and causes the one error.
    changeConsent(false);
    EXPECT_THAT(MoreGamesQueries(), SizeIs(2));
    EXPECT_EQ(program.TakeErrors("There is missing a click target"), 1);
    EXPECT_TRUE(Service()->IsAdAvailable(AdUnit::MoreGames));

    changeConsent(true);
    EXPECT_THAT(MoreGamesQueries(), SizeIs(2)) << "the reply of this process is used again";
    // The stored reply is worked through again without a query, so the same app is reported once
    // more.
    EXPECT_EQ(program.TakeErrors("There is missing a click target"), 1);
    // The first query went out while tracking was limited and carries the zero id. The second was
    // sent after the limit was lifted and must carry another.
    EXPECT_EQ(query.Find("idfa")->AsText(), CrossPromoService::ZeroAdvertisingId);
    EXPECT_NE(base::Json::Parse(MoreGamesQueries().back()).Find("idfa")->AsText(),
              CrossPromoService::ZeroAdvertisingId);
}

TEST_F(MoreGamesTest, AnAmazonInstallListsOnlyTheAppsThatAmazonsStoreCarries) {
    OnDevice("settings.json", R"({"device":{"installer":"com.amazon.venezia"}})");
    program.Restart();
    // Pinecart has a target in both stores, tidepool in one that this install does not use. One
    // app is skipped with an error, and the other is enough to keep the page available.
    AnswerMoreGames({R"({"htmlUrl":"https://promo.test/creatives/moregames.html","clickTargets":{
        "com.halvernplay.pinecart":{"googlePlay":{"bundleId":"com.halvernplay.pinecart"},
                                    "amazonStore":{"bundleId":"com.halvernplay.pinecart"}},
        "com.halvernplay.tidepool":{"googlePlay":{"bundleId":"com.halvernplay.tidepool"}}}})"});
    Start(2);
    EXPECT_EQ(base::Json::Parse(MoreGamesQueries().at(0)).Find("osType")->AsText(), "amazon");
    EXPECT_EQ(program.TakeErrors("There is missing a click target. The entry will be skipped!. ProductId: "
                                 "com.halvernplay.tidepool"),
              1);
    EXPECT_TRUE(Service()->IsAdAvailable(AdUnit::MoreGames));
}

TEST_F(MoreGamesTest, PageEventsThatDoNotReadAreDroppedWithAnError) {
    Start(2);
    const std::shared_ptr<IAd> page = Page();
    ASSERT_TRUE(page);
    Listen(*page);
    OpenPage(*page);
    // Drops the Shown event of the opening, so each row below starts from an empty list.
    events.clear();
    // Each row gives an event, its data, the one error it must log and whether Clicked is raised.
    // Data that cannot be read raises nothing, and "null" counts as such although it is valid
    // JSON. A readable click on an unknown app still raises Clicked.
    const struct {
        const char* event;
        const char* data;
        const char* error;
        bool clicked;
    } cases[] = {
        {"shown", "maybe", "Shown error parsing parameter maybe", false},
        {"click", "{not json", "error deserializing callback data", false},
        {"click", "null", "error deserializing callback data", false},
        {"click", R"({"type":"click","platformId":"com.other"})", "Could not find click target for com.other", true},
        {"impression", "{not json", "Encountered error deserializing callback data", false},
        {"impression", R"({"type":"impression","platformIds":["com.other","com.halvernplay.pinecart"]})",
         "Could not find analytics data for com.other", false},
        {"resized", "", "Unknown event resized", false},
    };
    for (const auto& c : cases) {
        // The id is arbitrary, yet the row with the readable click still reaches the listener of
        // the open page.
        MoreGamesController::HandleAdEvent("any", c.event, c.data);
        program.Step();
        EXPECT_EQ(program.TakeErrors(c.error), 1) << c.event << " " << c.data;
        EXPECT_EQ(events, c.clicked ? std::vector<std::string>{"Clicked"} : std::vector<std::string>{}) << c.data;
        events.clear();
    }
    // The unknown app in the list does not add or disturb anything: pinecart was counted when the
    // page opened, and naming it again sends no second request.
    EXPECT_THAT(Gets("/track/impression?app=pinecart"), SizeIs(1));
    EXPECT_TRUE(Service()->IsFullscreenAdCurrentlyDisplayed()) << "the page is still open";
}

} // namespace
} // namespace Halvern::CrossPromo

namespace Halvern::CrossPromo {
namespace {

TEST(FullScreenHideMoreGamesMock, ItsButtonSaysSoAndTakesItAway) {
    test::SdkProgram program;
    const Ref<engine::SceneObject> object = engine::SceneObject::Create("Cover");
    const Ref<engine::elements::Document> document = object->Add<engine::elements::Document>();
    // The document is switched off while its layout is set, so enabling it builds the tree with
    // the button already in it, before the mock is added.
    document->SetEnabled(false);
    document->SetLayout(base::Json::Parse(R"({"children": [{"type": "Label"}, {"type": "Button", "name": "hide"}]})"));
    document->SetEnabled(true);
    int clicks = 0;
    object->Add<FullScreenHideMoreGamesMock>()->Clicked += [&] { ++clicks; };
    program.Step(2);
    program.Tap("hide");
    program.Step(2);
    EXPECT_EQ(clicks, 1);
    // A Ref turns false when its object is destroyed, so the tap removed the whole object and did
    // not merely hide it.
    EXPECT_FALSE(object);
}

} // namespace
} // namespace Halvern::CrossPromo
