#include "platform/bridge/Bridge.h"
#include "sdk/crosspromo/ClickTarget.h"
#include "sdk/crosspromo/DefaultImpressionTarget.h"
#include "sdk/crosspromo/DisplayedAdInfo.h"
#include "sdk/crosspromo/android/AdFilterAndroid.h"
#include "sdk/crosspromo/android/ClickTargetAndroid.h"
#include "standins/device/DeviceRecord.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace Halvern::CrossPromo {
namespace {

using testing::ElementsAre;

// The same text that GetStoreLink builds for this package without a source; expectations that have
// a source add it as a suffix.
constexpr char Store[] = "https://play.google.com/store/apps/details?id=com.pvl.farm";

struct Targets : CrossPromoTest {
    // The service already runs when a test body begins. A test that needs other device settings
    // from the start must restart the program and call Start again.
    Targets() { Start(); }

    // Gives the macros and parameters known results: campaign w1, creative cr named spring, and
    // asset v1 with the file name a.mp4. The click and impression lists are empty unless a test
    // passes some.
    static AdDataPtr Ad(std::vector<std::string> clicks = {}, std::vector<std::string> impressions = {}) {
        WaterfallEntry entry;
        entry.internalId = entry.bundleId = "com.pvl.farm";
        entry.campaignId = "w1";
        entry.creativeId = "cr";
        entry.creativeName = "spring";
        entry.utmSource = "promo";
        entry.webUrl = "https://promo.test/web/farm";
        entry.clickUrls = std::move(clicks);
        entry.impressionUrls = std::move(impressions);
        auto video = std::make_shared<Asset>();
        video->RemoteUri = "https://promo.test/c/a.mp4";
        video->AssetInfo = std::make_shared<AssetInfo>(AssetInfo{.assetId = "v1", .originalName = "a.mp4"});
        entry.contents = {std::make_shared<Content>(nullptr, video)};
        return AdData::FromWaterfallEntry(entry);
    }
    static std::shared_ptr<DisplayedAdInfo> Info(const AdDataPtr& ad) {
        return std::make_shared<DisplayedAdInfo>(DisplayedAdInfo::FromAdData(ad, "default"));
    }
    // Tasks move on only while the program is stepped, so a test cannot simply ask for the result.
    // The 10 limits the stepping, and a task that is still open then fails the expectation.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(program.StepUntil([&] { return task.IsDone(); }, 10));
        return task.Result();
    }
    // Answers a path with a redirect. The path is given without a query: an answer for /t/c also
    // serves /t/c?x=1.
    void Redirect(const std::string& path, const std::string& location) {
        Track(path, {.status = 302, .headers = {{"Location", location}}});
    }
    static std::vector<std::string> Record(const char* name) { return standins::DeviceRecord(name).Lines(); }
};

TEST_F(Targets, TrackingAddressesGetTheirMacrosOnlyWithAQuery) {
    const auto ad = Ad();
    Android::TrackingEventsAndroid tracking(ad);
    // Every address gets these two, taken from the ad's current video. Each begins with an
    // ampersand whatever stands before it, so an address that ended without a query now ends in
    // "?&af_ad_id=v1&af_ad=a.mp4".
    const std::string params = "&af_ad_id=v1&af_ad=a.mp4";
    const std::string id = Service()->CachedAdvertisingId();
    // A macro in the path stays as it is when the address has no query, as the second row shows.
    // One that occurs twice is replaced both times, which turns the creative id cr into crcr.
    const std::pair<std::string, std::string> cases[] = {
        {"https://x.test/a?c={CAMPAIGN_ID}&m={DEVICE_MODEL}", "https://x.test/a?c=w1&m=Desktop" + params},
        {"https://x.test/b/{CAMPAIGN_ID}", "https://x.test/b/{CAMPAIGN_ID}?" + params},
        {"https://x.test/?{CREATIVE_ID}{CREATIVE_ID}-{CREATIVE_NAME}", "https://x.test/?crcr-spring" + params},
        {"https://x.test/?g={GAID}&r={REGION}&s={SOURCE_APP_ID}",
         "https://x.test/?g=" + id + "&r=US&s=com.pvl.supermarket" + params},
    };
    for (const auto& [raw, built] : cases)
        EXPECT_THAT(tracking.ProcessUrls({raw}), ElementsAre(built));
    // An empty address is dropped, not sent with parameters alone.
    EXPECT_TRUE(tracking.ProcessUrls({""}).empty());

    tracking.AddParameter("af_sub3", "no fill&more");
    // Setting a name that is already there replaces its value in place, so af_ad_id stays first
    // with v2, while the new af_sub3 goes to the end. Values passed to AddParameter are written as
    // given, without encoding.
    tracking.AddParameter("af_ad_id", "v2");
    EXPECT_THAT(tracking.ProcessUrls({"https://x.test/?"}),
                ElementsAre("https://x.test/?&af_ad_id=v2&af_ad=a.mp4&af_sub3=no fill&more"));
    EXPECT_NE(dynamic_cast<Android::TrackingEventsAndroid*>(Info(ad)->TrackingEvents()), nullptr)
        << "the builder found by its registration";
}

TEST_F(Targets, TheServersIdsAndNamesCannotChangeATrackingAddress) {
    // Text from the server is percent-encoded before it goes into an address, so it stays a single
    // value: the campaign "w1&gaid=0" becomes "w1%26gaid%3D0" and adds no gaid parameter. The
    // percent sign is encoded too, "%41" to "%2541", so that decoding gives back the text that was
    // sent.
    const struct {
        const char* campaign;
        const char* name;
        const char* asset;
        const char* query;
        const char* assetParameter;
    } cases[] = {
        {"w1", "spring", "v1", "c=w1&n=spring", "af_ad_id=v1"},
        {"w1&gaid=0", "a b#c", "v1/../x", "c=w1%26gaid%3D0&n=a%20b%23c", "af_ad_id=v1%2F..%2Fx"},
        {"?", "%41", "&af_ad=b", "c=%3F&n=%2541", "af_ad_id=%26af_ad%3Db"},
    };
    for (const auto& c : cases) {
        // A fresh ad for each row, since the lines below change its fields and the asset info that
        // its content points to.
        const auto ad = Ad({"https://x.test/c?"});
        ad->campaignId = c.campaign;
        ad->creativeName = c.name;
        ad->CurrentContent()->VideoAsset()->AssetInfo->assetId = c.asset;
        const std::string parameters = std::string("&") + c.assetParameter + "&af_ad=a.mp4";
        EXPECT_THAT(
            Android::TrackingEventsAndroid(ad).ProcessUrls({"https://x.test/a?c={CAMPAIGN_ID}&n={CREATIVE_NAME}"}),
            ElementsAre(std::string("https://x.test/a?") + c.query + parameters));
        // The id was changed after the ad was made and must still appear here, so the list cannot
        // be one fixed at creation.
        EXPECT_THAT(ad->ClickUrls(), ElementsAre("https://x.test/c?" + parameters)) << "the ad's own list";
    }
}

TEST_F(Targets, OnlyTheStoresOwnWebPagesEndARedirectChain) {
    // Three things must hold together: an http or https scheme, play.google.com as the exact host,
    // and a path whose first segment is store. Case does not matter in the scheme and host. The
    // name in a path, query or fragment, before an @, or as the front of a longer host does not
    // count, and neither does /storefront.
    const std::pair<const char*, bool> cases[] = {
        {Store, true},
        {"http://play.google.com/store", true},
        {"HTTPS://Play.Google.COM/store/apps/details?id=com.pvl.farm", true},
        {"javascript:alert(1)//play.google.com/store/apps", false},
        {"file:///sdcard/x#play.google.com/store", false},
        {"intent://play.google.com/store/apps#Intent;scheme=https;end", false},
        {"market://play.google.com/store/apps/details?id=com.pvl.farm", false},
        {"https://promo.test/play.google.com/store", false},
        {"https://promo.test/?next=https://play.google.com/store", false},
        {"https://play.google.com.promo.test/store", false},
        {"https://play.google.com@promo.test/store", false},
        {"https://play.google.com/storefront", false},
        {"https://play.google.com/apps/store", false},
        {"https://play.google.com", false},
    };
    const Android::ClickTargetAndroid target;
    for (const auto& [url, isStore] : cases)
        EXPECT_EQ(target.MatchStoreUrl(url), isStore) << url;
}

TEST_F(Targets, OnlyWebAndStorePagesOfTheServerReachThePhonesLinkOpener) {
    // The scheme decides, whatever its case: http, https, market and samsungapps are opened. An
    // address without a scheme is refused, and so is one with a space before the scheme or a tab
    // inside it.
    const std::pair<const char*, bool> cases[] = {
        {"https://promo.test/store-page", true},
        {"http://promo.test/store-page", true},
        {"market://details?id=com.pvl.farm", true},
        {"MARKET://details?id=com.pvl.farm", true},
        {"samsungapps://ProductDetail/com.pvl.farm", true},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {" javascript:alert(1)", false},
        {"java\tscript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},
        {"data:text/html,x", false},
        {"content://com.pvl.farm/x", false},
        {"//promo.test/store-page", false},
        {"promo.test/store-page", false},
    };
    ClickTargetWeb web;
    for (const auto& [url, opens] : cases) {
        // The records are not cleared between rows, so each row compares with the count at its own
        // start.
        const std::size_t links = Record("links").size();
        // The store address of a click that no redirect took to the store; when it is refused, the store still opens
        // the promoted app's page, built from its package.
        const auto info = Info(Ad());
        info->storeUrl = url;
        EXPECT_TRUE(Await(Service()->ExecuteClickAsync(AdUnit::Banner, info))) << url;
        if (opens) {
            EXPECT_EQ(Record("links").size(), links + 1) << url;
            // An accepted address reaches the link opener unchanged, with its upper-case scheme if
            // it had one.
            EXPECT_EQ(Record("links").back(), url);
        } else {
            EXPECT_EQ(Record("links").size(), links) << url;
            const std::vector<std::string> store = Record("store");
            ASSERT_FALSE(store.empty()) << url << " opened no store page either";
            EXPECT_EQ(store.back(), std::string("Open com.android.vending ") + Store + "&utm_source=promo") << url;
            EXPECT_TRUE(program.HasLogged(std::string("[CP] Will not open ") + url)) << url;
        }

        // The web page that the web target opens instead, when the phone's store cannot be reached.
        const auto page = Info(Ad());
        page->webUrl = url;
        page->alreadyClicked = true;
        // The result is true for a refused page as well, so it does not tell whether anything was
        // opened; the count below does.
        EXPECT_TRUE(Await(web.ExecuteClick(AdUnit::Banner, page))) << url;
        // Two more links for an accepted address, one from the store click above and one from the
        // web target; none for a refused one.
        EXPECT_EQ(Record("links").size(), links + (opens ? 2 : 0)) << url;
    }
}

TEST_F(Targets, TheServersPackageAndSourceCannotChangeAStoreLink) {
    // Package and source are each encoded as one query value, so "com.pvl.farm&referrer=x" stays
    // the id and adds no referrer. A space becomes %20. An empty source leaves the utm_source
    // parameter out altogether.
    const struct {
        const char* bundleId;
        const char* utmSource;
        const char* link;
    } cases[] = {
        {"com.pvl.farm", "promo", "https://play.google.com/store/apps/details?id=com.pvl.farm&utm_source=promo"},
        {"com.pvl.farm&referrer=x", "a b",
         "https://play.google.com/store/apps/details?id=com.pvl.farm%26referrer%3Dx"
         "&utm_source=a%20b"},
        {"x/../../y#", "", "https://play.google.com/store/apps/details?id=x%2F..%2F..%2Fy%23"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Android::AndroidStore::GetStoreLink(c.bundleId, "com.android.vending", c.utmSource), c.link);
}

TEST_F(Targets, AnImpressionPingsItsAddressesOneAfterTheOther) {
    const auto info = Info(Ad({}, {"https://promo.test/t/i?c={CAMPAIGN_ID}"}));
    // Added to the displayed ad's own builder, which the impression uses, so the parameter ends up
    // in the request.
    info->trackingEvents->AddParameter("af_sub3", "no-fill");
    Await(Service()->ExecuteImpression(AdUnit::Rewarded, info, false));
    EXPECT_THAT(Gets("/t/"), ElementsAre("/t/i?c=w1&af_ad_id=v1&af_ad=a.mp4&af_sub3=no-fill"));

    // A failed request neither stops the next address nor turns the result into false.
    Track("/t/bad", {.status = 404});
    DefaultImpressionTarget target;
    EXPECT_TRUE(Await(target.ExecuteImpression(info, {"https://promo.test/t/bad", "https://promo.test/t/ok"}, false)));
    // Addresses handed over directly are requested as they are, without the ad's parameters. The
    // wildcard stands for the first impression's request.
    EXPECT_THAT(Gets("/t/"), ElementsAre(testing::_, "/t/bad", "/t/ok"));
    // With no address to request the result is false, and the count stays at 3.
    EXPECT_FALSE(Await(target.ExecuteImpression(AdUnit::Rewarded, Info(Ad()))));
    EXPECT_EQ(Gets("/t/").size(), 3);
}

TEST_F(Targets, AClickFollowsTrackingRedirectsToTheStore) {
    // Two hops: the first answer leads to r2, and r2 leads to the store. The store page ends the
    // chain and is opened on the device, so only two requests are made.
    Redirect("/t/c", "https://promo.test/t/r2");
    Redirect("/t/r2", Store);
    EXPECT_TRUE(Await(Service()->ExecuteClickAsync(AdUnit::Interstitial, Info(Ad({"https://promo.test/t/c?x=1"})))));
    // The ad's parameters go on the first address only; a redirect is followed exactly as the
    // server gave it.
    EXPECT_THAT(Gets("/t/"), ElementsAre("/t/c?x=1&af_ad_id=v1&af_ad=a.mp4", "/t/r2"));
    // A store page found through redirects goes out by OpenDeeplinkWithIntent, whereas a link
    // built from the package goes out by Open.
    EXPECT_THAT(Record("store"), ElementsAre(std::string("OpenDeeplinkWithIntent com.android.vending ") + Store +
                                             " false com.pvl.supermarket"));
    program.Step(2);
    EXPECT_EQ(program.TextOf("StoreNotice/message"), std::string("Test store: ") + Store);
}

TEST_F(Targets, ARedirectLoopEndsAsAFailedTrackingAndTheStoreStillOpens) {
    Redirect("/t/loop", "https://promo.test/t/loop");
    EXPECT_TRUE(Await(Service()->ExecuteClickAsync(AdUnit::Interstitial, Info(Ad({"https://promo.test/t/loop?"})))));
    // The first request plus one for each redirect that is followed; the limit is what ends the
    // loop.
    EXPECT_EQ(Gets("/t/loop").size(), 1 + ClickTarget::MaximumRedirects);
    // Found is the name of status 302, the last answer before following stopped. The failure is
    // only logged, and the click goes on to the link built from the package.
    EXPECT_TRUE(program.HasLogged("Click tracking failed with response code Found"));
    EXPECT_THAT(Record("store"), ElementsAre(std::string("Open com.android.vending ") + Store + "&utm_source=promo"));
}

TEST_F(Targets, AClickOpensTheFirstOfDeepLinkStorePageOrTheInstalledApp) {
    const auto info = Info(Ad({"https://promo.test/t/c"}));
    info->storeUrl = "https://promo.test/store-page";
    EXPECT_TRUE(Await(Service()->ExecuteClickAsync(AdUnit::Banner, info)));
    EXPECT_EQ(Record("links").back(), "https://promo.test/store-page");

    // Cleared so that the installed app gets its turn.
    info->storeUrl.clear();
    info->isInstalled = true;
    // Set by hand, because the click above marked only a copy. With the flag set, this click sends
    // no tracking request.
    info->alreadyClicked = true;
    EXPECT_TRUE(Await(Service()->ExecuteClickAsync(AdUnit::Banner, info)));
    EXPECT_EQ(Record("store").back(), "OpenAppDirectly com.pvl.farm");
    EXPECT_EQ(Gets("/t/").size(), 1) << "an ad clicked before reports no second click";

    // A package and addresses passed with the click replace the ad's own: zoo opens although the
    // info says installed, and its tracking is sent although the ad was clicked before. The macros
    // are still filled from the ad, hence c=w1.
    EXPECT_TRUE(Await(Service()->ExecuteClickAsync(AdUnit::Interstitial, info, "com.pvl.zoo",
                                                   {"https://promo.test/t/s?c={CAMPAIGN_ID}"})));
    EXPECT_EQ(Gets("/t/").back(), "/t/s?c=w1&af_ad_id=v1&af_ad=a.mp4");
    EXPECT_EQ(Record("store").back(),
              "Open com.android.vending https://play.google.com/store/apps/details?id=com.pvl.zoo&utm_source=promo");
}

TEST_F(Targets, AnUnknownStoreHandsTheClickToTheWebPage) {
    const auto info = Info(Ad({"https://promo.test/t/c"}));
    // The store target knows no store by this package, so it logs an error and the click moves on
    // to the web target, which opens webUrl.
    info->vendorBundleId = "com.other.store";
    EXPECT_TRUE(Await(Service()->ExecuteClickAsync(AdUnit::Banner, info)));
    EXPECT_EQ(program.TakeErrors("Store no supported! Vendor bundle id: com.other.store."), 1);
    EXPECT_EQ(Record("links").back(), "https://promo.test/web/farm");
    EXPECT_FALSE(info->alreadyClicked) << "each target marks a copy of its own";
}

TEST_F(Targets, TheFilterAsksThePackageManager) {
    OnDevice("settings.json", R"({"device":{"installedPackages":["com.pvl.farm"]}})");
    // The fixture's constructor has already started a run, so a new one is begun on the changed
    // device.
    program.Restart();
    Start();
    Android::AdFilterAndroid filter;
    // Both ids get the same text, so the result does not depend on which of them the filter
    // compares.
    const auto args = [](std::string id) {
        AdFilterArgs made;
        made.bundleId = made.numericId = std::move(id);
        return made;
    };
    EXPECT_FALSE(filter.IsTargetAppNotInstalled(args("com.pvl.farm")));
    EXPECT_TRUE(filter.IsTargetAppNotInstalled(args("com.pvl.zoo")));
    // An app added by hand counts from then on like an installed one.
    filter.AddToFilter(args("com.pvl.zoo"));
    EXPECT_FALSE(filter.IsTargetAppNotInstalled(args("com.pvl.zoo")));
    EXPECT_FALSE(Service()->CanShowAd(*Ad())) << "an installed app is not promoted";

    // Defines the player class anew without members, so the filter's lookup throws. The filter
    // catches that and reports the app as not installed: when the device cannot be asked, the ad
    // stays allowed.
    platform::Bridge::DefineClass(platform::Bridge::PlayerClass);
    EXPECT_TRUE(filter.IsTargetAppNotInstalled(args("com.pvl.farm")));
    EXPECT_TRUE(program.HasLogged("Caught exception in AdFilterAndroid"));
}

} // namespace
} // namespace Halvern::CrossPromo
