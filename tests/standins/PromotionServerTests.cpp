/*
 * Tests the promotion server through real HTTP requests that are answered inside the program by
 * the loopback server. The fixture writes its own settings and restarts; its helpers then send a
 * request and step the program until the reply arrives. The tests follow the data as a client
 * would: ask for a queue, download the creatives it names, fill in and read the pages, then follow
 * a click to the store. Clicks, impressions and requests for more games are also checked in the
 * device record.
 */
#include "base/Files.h"
#include "base/Json.h"
#include "engine/http/Http.h"
#include "standins/device/DeviceRecord.h"
#include "standins/server/LoopbackServer.h"
#include "standins/server/PromotionServer.h"
#include "standins/webview/AdPage.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>
#include <set>

namespace standins {
namespace {

using base::Json;
using testing::ElementsAre, testing::HasSubstr;

// Comparing sets ignores the order of the keys but fails on a missing one as well as on an extra
// one.
std::set<std::string> Keys(const Json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.AsObject())
        keys.insert(key);
    return keys;
}

struct PromotionServerTest : testing::Test {
    // Settings of its own, or the program's defaults would keep the interstitials out of the replies.
    PromotionServerTest() {
        base::ReplaceFile(program.DataFolder() + "/device/settings.json", "{}");
        // The program already started once when the member was built, before this body ran, so it
        // has to start again with the new settings.
        program.Restart();
    }

    // Blocks the test, not the program: frames go on until the coroutine has stored the response.
    // If none comes, the expectation fails and an empty response is returned, so the caller can go
    // on.
    engine::HttpResponse Send(engine::HttpRequest request) {
        std::optional<engine::HttpResponse> response;
        // The request is passed by value so that the coroutine owns it across its suspension. The
        // response is a reference into this function, which stays alive while it waits.
        const auto task = [](engine::HttpRequest request, auto& response) -> base::Task<> {
            response = co_await engine::Http::Send(std::move(request));
        };
        task(std::move(request), response);
        EXPECT_TRUE(program.StepUntil([&] { return response.has_value(); }));
        return response.value_or(engine::HttpResponse());
    }
    engine::HttpResponse Post(const std::string& route, const Json& body) {
        return Send({.url = "https://promo.test" + route, .method = "POST", .body = body.Dump()});
    }
    Json Queue(const std::string& name) {
        const engine::HttpResponse response =
            Post("/api/runtime/queue", Json::Object{{"productId", "com.pvl.supermarket"}, {"queueName", name}});
        EXPECT_EQ(response.status, 200);
        return Json::Parse(response.body);
    }

    test::Program program{[] {
        LoopbackServer::Install();
        InstallPromotionServer();
    }};
};

TEST_F(PromotionServerTest, AQueueReplyCarriesExactlyTheRecordsKeysAndEveryUnit) {
    const Json reply = Queue("default");
    EXPECT_EQ(reply["productId"], Json("com.pvl.supermarket")) << "the server echoes whom it answers";
    EXPECT_EQ(Keys(reply), (std::set<std::string>{"productId", "productName", "waterfallId", "queueName", "queues"}));
    std::vector<std::string> units;
    std::set<std::string> apps;
    for (const Json& queue : reply["queues"].AsArray()) {
        units.push_back(queue["adUnit"].AsText());
        for (const Json& item : queue["queue"].AsArray()) {
            apps.insert(item["productId"].AsText());
            EXPECT_EQ(Keys(item), (std::set<std::string>{"productName", "productId", "assets", "clickTargets",
                                                         "analytics", "creativeId", "creativeName", "clickTarget"}));
            EXPECT_EQ(Keys(item["clickTargets"]["googlePlay"]),
                      (std::set<std::string>{"url", "useDefaultPage", "bundleId", "utmSource", "ignoreWhitelist"}));
            // The store target must lead to the app that the item advertises.
            EXPECT_EQ(item["clickTargets"]["googlePlay"]["bundleId"], item["productId"]);
            EXPECT_EQ(Keys(item["analytics"]), (std::set<std::string>{"onClick", "onImpression"}));
            for (const Json& asset : item["assets"].AsArray())
                EXPECT_EQ(Keys(asset), (std::set<std::string>{"url", "adUnitFormat", "assetId", "originalName", "size",
                                                              "isSplitScreen", "isMoreGames"}));
        }
    }
    // The matcher pins the order of the units as well as their names.
    EXPECT_THAT(units, ElementsAre("banner", "embedded", "interstitial", "rewarded", "interactiveIcons"));
    // Being a set, it counts an app once however many units promote it.
    EXPECT_GE(apps.size(), 5u);
}

TEST_F(PromotionServerTest, EveryCreativeOfAReplyDownloadsWithItsExactType) {
    const std::map<std::string, std::string> types = {
        {"html", "text/html"}, {"png", "image/png"}, {"gif", "image/gif"}, {"mp4", "video/mp4"}};
    // Creatives shared by several queues are downloaded once.
    std::set<std::string> urls;
    for (const char* name : {"default", "offline", "weekend"}) {
        const Json reply = Queue(name);
        for (const Json& queue : reply["queues"].AsArray())
            for (const Json& item : queue["queue"].AsArray())
                for (const Json& asset : item["assets"].AsArray())
                    urls.insert(asset["url"].AsText());
    }
    urls.insert("https://promo.test/templates/banner-container.html");
    for (const std::string& url : urls) {
        const engine::HttpResponse response = Send({.url = url});
        EXPECT_EQ(response.status, 200) << url;
        // The expected type follows from the ending: "banner-container.html" gives "html" and so
        // "text/html", with nothing after it such as a charset. An ending that is not in the map
        // makes at() throw, which fails the test too.
        EXPECT_EQ(response.Header("Content-Type"), types.at(url.substr(url.rfind('.') + 1))) << url;
    }
    // The template is served with its placeholder still in place, for the client to fill.
    EXPECT_THAT(Send({.url = "https://promo.test/templates/banner-container.html"}).body, HasSubstr("$asset_path_0$"));
}

TEST_F(PromotionServerTest, EveryPageCarriesWhatTheFormatsPutInIt) {
    std::set<std::string> pages;
    const Json reply = Queue("default");
    for (const Json& queue : reply["queues"].AsArray())
        for (const Json& item : queue["queue"].AsArray())
            for (const Json& asset : item["assets"].AsArray())
                if (asset["url"].AsText().ends_with(".html"))
                    pages.insert(asset["url"].AsText());
    // Keeps the loop below from passing with hardly a page to look at.
    ASSERT_GE(pages.size(), 7u);
    for (const std::string& url : pages) {
        const std::string page = Send({.url = url}).body;
        // Replacement works word for word, so a page that spelled one of these texts differently
        // would silently keep it.
        for (const char* text : {"$asset_path_0$", "$platform_name$", "document.getElementById('main_video').pause();"})
            EXPECT_THAT(page, HasSubstr(text)) << url;
        // The page is read after the picture's path is filled in, as a format would do it. A page
        // without apps passes the loop below, but it must not be empty altogether.
        const AdPage read = AdPage::Read(AdPage::ApplyContents(page, R"({"$asset_path_0$":"file:///a.png"})"));
        EXPECT_FALSE(read.IsEmpty()) << url;
        for (const AdPageApp& app : read.apps)
            EXPECT_TRUE(app.platformId.starts_with("com.halvernplay.") && !app.name.empty()) << url;
    }
    const AdPage split = AdPage::Read(Send({.url = "https://promo.test/creatives/split.html"}).body);
    ASSERT_EQ(split.apps.size(), 3u);
    // One matcher in ElementsAre means exactly one link for each app, and it goes through the
    // server's click tracking.
    for (const AdPageApp& app : split.apps)
        EXPECT_THAT(app.links, ElementsAre(HasSubstr("/track/click?app="))) << app.platformId;
    EXPECT_THAT(Send({.url = "https://promo.test/creatives/moregames.html"}).body, HasSubstr("$whitelist_0$"));
}

TEST_F(PromotionServerTest, RefusesWhatIsNoQueryOrNoCreative) {
    // A body that is not an object, or no body, gives 400. A well formed query for an unknown
    // queue, or one whose name is a path, gives 404. Creatives outside the folder, of a kind that
    // is not served or not there also give 404; %2F is an encoded slash.
    const struct {
        engine::HttpRequest request;
        int status;
    } cases[] = {
        {{.url = "https://promo.test/api/runtime/queue", .method = "POST", .body = "[1]"}, 400},
        {{.url = "https://promo.test/api/runtime/queue", .method = "POST", .body = R"({"queueName":"../apps"})"}, 404},
        {{.url = "https://promo.test/api/runtime/queue", .method = "POST", .body = R"({"queueName":"nightly"})"}, 404},
        {{.url = "https://promo.test/api/runtime/queue"}, 400},
        {{.url = "https://promo.test/creatives/..%2Fapps.json"}, 404},
        {{.url = "https://promo.test/creatives/pinecart_banner.svg"}, 404},
        {{.url = "https://promo.test/creatives/nothing.png"}, 404},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Send(c.request).status, c.status) << c.request.url << " " << c.request.body.value_or("");
}

TEST_F(PromotionServerTest, AClickRedirectsTwiceToTheStoreAndIsRecorded) {
    std::string url = "https://promo.test/track/click?app=tidepool&unit=interstitial&c=w1";
    std::vector<std::string> hops;
    // Redirects are followed by hand so that each hop can be checked. The limit of three ends the
    // loop if the store is never reached.
    for (int hop = 0; hop < 3 && url.find("play.google.com") == std::string::npos; ++hop) {
        const engine::HttpResponse response = Send({.url = url, .followRedirects = false});
        EXPECT_EQ(response.status, 302);
        // A missing header becomes an empty address, which then fails the comparison of the hops.
        url = response.Header("Location").value_or("");
        hops.push_back(url);
    }
    EXPECT_THAT(hops, ElementsAre(HasSubstr("promo.test/track/redirect"),
                                  "https://play.google.com/store/apps/details?id=com.halvernplay.tidepool"
                                  "&referrer=crosspromo"));
    EXPECT_EQ(Send({.url = "https://promo.test/track/impression?app=tidepool&c=w1"}).status, 200);
    // The record lists the parameters sorted by name, so c comes before unit although the address
    // had them the other way round. The hop through /track/redirect leaves no line, so the click
    // counts once.
    EXPECT_THAT(DeviceRecord("crosspromo").Lines(),
                ElementsAre("click ?app=tidepool&c=w1&unit=interstitial", "impression ?app=tidepool&c=w1"));
}

TEST_F(PromotionServerTest, TheMoreGamesReplyListsEachAppWithItsOwnAddresses) {
    const engine::HttpResponse response =
        Post("/api/runtime/MoreGamesQueue", Json::Object{{"adUnits", Json::Array{"moreGames"}}});
    ASSERT_EQ(response.status, 200);
    const Json reply = Json::Parse(response.body);
    EXPECT_EQ(Keys(reply), (std::set<std::string>{"htmlUrl", "clickTargets", "analytics"}));
    // Both objects are keyed by app, so an app with a click target but no analytics, or the
    // reverse, would show up here.
    EXPECT_EQ(Keys(reply["clickTargets"]), Keys(reply["analytics"]));
    EXPECT_GE(reply["clickTargets"].AsObject().size(), 5u);
    for (const auto& [id, analytics] : reply["analytics"].AsObject())
        for (const Json& item : analytics["onImpression"].AsArray())
            EXPECT_THAT(item["uri"].AsText(), testing::Not(HasSubstr("{")))
                << id << ": the page sends its addresses raw";
    EXPECT_EQ(Send({.url = reply["htmlUrl"].AsText()}).status, 200);
    // The one line is the request with its body; fetching the page adds none.
    EXPECT_THAT(DeviceRecord("crosspromo").Lines(), ElementsAre(R"(moregames {"adUnits":["moreGames"]})"));
}

TEST_F(PromotionServerTest, ASettingKeepsInterstitialsOutOfTheReplies) {
    // Replaces the empty settings the fixture wrote, and takes effect with the restart.
    base::ReplaceFile(program.DataFolder() + "/device/settings.json", R"({"crosspromo": {"noInterstitials": true}})");
    program.Restart();
    const Json reply = Queue("default");
    // The unit has to be missing from the reply, not merely present with an empty queue.
    for (const Json& queue : reply["queues"].AsArray())
        EXPECT_NE(queue["adUnit"], Json("interstitial"));
}

} // namespace
} // namespace standins
