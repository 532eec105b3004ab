/*
 * Follows the waterfall source from its queries to the ads in the queues: which queues are asked
 * and with which advertising id, how a reply is kept on disk for later runs, and how reply items
 * become pairs of page and video. Answers are set by queue name before Start, and the stepped
 * program then lets requests, downloads and timeouts happen. Some tests restart the program to
 * show what carries over from one run to the next.
 */
#include "sdk/core/utility/FileUtility.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSource.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace Halvern::CrossPromo {
namespace {

using testing::UnorderedElementsAre;
using WaterfallSource::CrossPromoWaterfallSource;

TEST_F(CrossPromoTest, TheDefaultQueueWaitsForTheAdvertisingIdConsent) {
    // The same name twice must lead to one query, not two.
    program.Ship(base::ReplaceAll(config, R"("additionalQueues": ["weekend"])", R"("additionalQueues": ["a", "a"])"));
    // Leaves no consent answer on the device, so the consent screen is still open after Start and
    // the default queue has to wait. The other queues are asked at once, with the zero id.
    OnDevice("consent.json", "null");
    Start();
    ASSERT_THAT(QueueNames(), UnorderedElementsAre("a", "offline"));
    const base::Json first = base::Json::Parse(Queries().front());
    EXPECT_EQ(first.Find("idfa")->AsText(), CrossPromoService::ZeroAdvertisingId);
    EXPECT_TRUE(first.Find("gaid")->IsNull());
    EXPECT_EQ(first.Find("productId")->AsText(), "com.pvl.supermarket");
    EXPECT_EQ(first.Find("adUnits")->Dump(), R"(["banner","embedded","rewarded","interstitial","interactiveIcons"])");

    // Accepting releases the default queue, whose query then carries a real id. The service keeps
    // the same id for use in tracking addresses.
    program.Tap("ConsentScreen/accept");
    program.StepSeconds(1);
    ASSERT_THAT(QueueNames(), UnorderedElementsAre("a", "offline", "default"));
    const std::string id = base::Json::Parse(Queries().back()).Find("idfa")->AsText();
    EXPECT_NE(id, CrossPromoService::ZeroAdvertisingId);
    EXPECT_EQ(Service()->CachedAdvertisingId(), id);
}

TEST_F(CrossPromoTest, WithdrawingTheConsentAlsoTakesTheIdOutOfTrackingAddresses) {
    Start();
    ASSERT_NE(Service()->CachedAdvertisingId(), CrossPromoService::ZeroAdvertisingId);
    OnDevice("settings.json", R"({"privacy":{"limitAdTracking":true}})");
    // The changed setting takes effect through a new consent request, without a restart. The
    // returned task is not awaited, so the program is stepped to let it finish.
    Core::GetService<Privacy::IConsentService>()->AskForConsentAsync(Privacy::ConsentType::AdvertisingIdentifier);
    program.StepSeconds(1);
    EXPECT_EQ(Service()->CachedAdvertisingId(), CrossPromoService::ZeroAdvertisingId);
    // The latest query has the zero id too, so both the cached id and what is sent to the server
    // have changed.
    EXPECT_EQ(base::Json::Parse(Queries().back()).Find("idfa")->AsText(), CrossPromoService::ZeroAdvertisingId);
}

TEST_F(CrossPromoTest, TheOfflineQueueSurvivesAnUnreadableReplyAndServesWithoutConnection) {
    // The queue's name is part of the file name, which gives each queue a kept reply of its own.
    const std::string file = CrossPromoWaterfallSource::CachedResponseFile("offline");
    EXPECT_EQ(file, "cross-promo-offline-cached-response.json");
    const std::string good = Reply({Item("com.pvl.farm")});
    Answer("offline", {good});
    Start(2);
    // The file holds the server's text unchanged.
    EXPECT_EQ(FileUtility::ReadTextFile(file, TargetDirectory::PersistentDataPath), good);
    EXPECT_TRUE(Service()->GetAdUnitController(AdUnit::Interstitial).IsAdAvailableForPlacement("offline"));

    program.Restart();
    // Second run: the reply cannot be parsed. The error is logged once and the file from the first
    // run must stay as it was, since the third run depends on it.
    Answer("offline", {"{not json"});
    Start();
    EXPECT_EQ(program.TakeErrors("Exception occured while querying for ads"), 1);
    EXPECT_EQ(FileUtility::ReadTextFile(file, TargetDirectory::PersistentDataPath), good);

    // Third run: no connection at all, so ads can come only from what the first run left behind.
    OnDevice("settings.json", R"({"device":{"online":false}})");
    program.Restart();
    Start();
    // Remote configuration cannot be fetched without a connection either; its errors are expected
    // here and taken out of the log.
    program.TakeErrors("Firebase Remote Config");
    program.TakeErrors("OnFetchFailed");
    EXPECT_TRUE(Service()->IsAppOffline());
    EXPECT_TRUE(Service()->IsAdAvailable(AdUnit::Interstitial)) << "the offline queue, from the kept reply and cache";
    EXPECT_FALSE(Service()->GetAdUnitController(AdUnit::Interstitial).IsAdAvailableForPlacement("default"));
}

TEST_F(CrossPromoTest, AReplyFillsTheQueuesOfTheUnitsItNames) {
    // An item without its googlePlay target. It is reported and left out, while the good item
    // beside it still fills the queues.
    const std::string broken = base::ReplaceAll(Item("x"), R"("googlePlay":{"bundleId":"x","utmSource":""},)", "");
    // Begins with a comma because it is added behind the item's own assets.
    const std::string split = R"(,{"url":"https://promo.test/c/split.html","adUnitFormat":"htmlInterstitialFormat",
        "isSplitScreen":true})";
    Answer("default", {Reply({Item("com.pvl.farm", split), broken}, "com.other.app")});
    Start(2);
    EXPECT_EQ(program.TakeErrors("There is missing a click target"), 2) << "once for each full-screen unit";
    // A reply naming another app is only logged; its items are used all the same, as the
    // availability below shows.
    EXPECT_TRUE(program.HasLogged("Queue response has a different app id than queried!"));
    EXPECT_TRUE(Service()->IsAdAvailable(AdUnit::Interstitial));
    EXPECT_TRUE(Service()->IsAdAvailable(AdUnit::Rewarded));
    EXPECT_FALSE(Service()->IsAdAvailable(AdUnit::Banner));
    EXPECT_TRUE(Service()->WaterfallsSource()->IsInitialized());

    auto& interstitial = dynamic_cast<AdUnitControllerBase&>(Service()->GetAdUnitController(AdUnit::Interstitial));
    const AdDataPtr farm = interstitial.FindQueue("default")->GetNextReadyQueueElement(true, false);
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->contents.size(), 2) << "the page and video, then the split page alone";
    EXPECT_EQ(farm->utmSource, "quenmark_crosspromo");
    EXPECT_EQ(farm->vendorBundleId, "com.android.vending");
    EXPECT_EQ(farm->campaignId, "w1");
    // The raw list keeps the macro; it is filled in when the tracking address is built.
    EXPECT_THAT(farm->impressionUrlsRaw, testing::ElementsAre("https://promo.test/t/i?c={CAMPAIGN_ID}"));

    // Never cancelled, so the second request below can end only by its own time limit.
    base::CancellationSource never;
    const auto rewarded = Service()->GetPatternSelectorDataAsync(AdUnit::Rewarded, never.Token());
    const auto missing = Service()->GetPatternSelectorDataAsync(AdUnit::Rewarded, "tester", never.Token());
    ASSERT_TRUE(program.StepUntil([&] { return rewarded.IsDone(); }));
    EXPECT_EQ(rewarded.Result()->ToString(), "Payer: cc, Timeout: 5, ");
    // The wait for a missing reply ends at about 30 seconds: still open after these 29, done
    // within the next 2. It then gives null and does not throw.
    program.StepSeconds(29);
    EXPECT_FALSE(missing.IsDone()) << "a queue that answered 204 holds no reply";
    ASSERT_TRUE(program.StepUntil([&] { return missing.IsDone(); }, 2));
    EXPECT_EQ(missing.Result(), nullptr);
}

TEST_F(CrossPromoTest, ALandscapeScreenPairsPagesAndVideosOfItsOwnFormatsWhereThereAreAny) {
    // There are landscape videos, so p.mp4 is passed over; there are no landscape pages, so the
    // general ones are used. Pages and videos are then paired in order, h1 with l1 and h2 with l2.
    // The format of l3 is spelled with a capital V and does not match.
    const std::string item = R"({"productName":"farm","productId":"farm","assets":[
        {"url":"https://promo.test/c/h1.html","adUnitFormat":"htmlInterstitialFormat"},
        {"url":"https://promo.test/c/h2.html","adUnitFormat":"htmlInterstitialFormat"},
        {"url":"https://promo.test/c/p.mp4","adUnitFormat":"videoInterstitialFormat"},
        {"url":"https://promo.test/c/l1.mp4","adUnitFormat":"videoInterstitialFormatLandscape"},
        {"url":"https://promo.test/c/l2.mp4","adUnitFormat":"videoInterstitialFormatLandscape"},
        {"url":"https://promo.test/c/l3.mp4","adUnitFormat":"VideoInterstitialFormatLandscape"}],
        "clickTargets":{"googlePlay":{"bundleId":"farm"}}})";
    Answer("default", {Reply({item})});
    Start(2);
    auto& interstitial = dynamic_cast<AdUnitControllerBase&>(Service()->GetAdUnitController(AdUnit::Interstitial));
    const AdDataPtr farm = interstitial.FindQueue("default")->GetNextReadyQueueElement(true, false);
    ASSERT_TRUE(farm);
    ASSERT_EQ(farm->contents.size(), 2) << "a format name differing in case is another format";
    // Looking at the video of one pair and the page of the other is enough to show that the order
    // was kept.
    EXPECT_EQ(farm->contents[0]->VideoAsset()->RemoteUri, "https://promo.test/c/l1.mp4");
    EXPECT_EQ(farm->contents[1]->HtmlAsset()->RemoteUri, "https://promo.test/c/h2.html");
}

} // namespace
} // namespace Halvern::CrossPromo
