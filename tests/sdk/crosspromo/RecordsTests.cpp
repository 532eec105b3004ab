/*
 * Checks the plain records of cross-promotion without starting a service: when a content counts as
 * valid, how selector data and a displayed ad print themselves, what an ad takes from a waterfall
 * entry, and how JSON with fields left out is read. Values are built in memory or from short JSON
 * literals, so no fixture is involved.
 */
#include "sdk/core/json/Json.h"
#include "sdk/crosspromo/DisplayedAdInfo.h"
#include "sdk/crosspromo/waterfall/ApiRecords.h"

#include <gtest/gtest.h>

namespace Halvern::CrossPromo {
namespace {

// Only a split asset gets an AssetInfo here; the others keep what a new Asset starts with.
AssetPtr Remote(std::string url, bool split = false) {
    auto asset = std::make_shared<Asset>();
    asset->RemoteUri = std::move(url);
    if (split)
        asset->AssetInfo = std::make_shared<AssetInfo>(AssetInfo{.isSplitScreen = true});
    return asset;
}

TEST(CrossPromoRecords, AContentIsValidWithAVideoOrAsASplitPage) {
    // An asset that is there must have an address: an empty page spoils a good video, while a
    // missing page does not. A page alone is enough when it is marked as a split screen.
    const struct {
        AssetPtr html, video;
        bool valid;
    } cases[] = {
        {nullptr, Remote("v.mp4"), true},
        {Remote("p.html"), Remote("v.mp4"), true},
        {Remote("split.html", true), nullptr, true},
        {Remote("p.html"), nullptr, false},
        {nullptr, Remote(""), false},
        {Remote(""), Remote("v.mp4"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Content(c.html, c.video).IsValid(), c.valid) << (c.html ? c.html->RemoteUri : "no page");

    // The page's key is in the map although the page is null, so finding the key does not prove
    // that there is a page.
    const Content video(nullptr, Remote("v.mp4"));
    EXPECT_TRUE(video.Assets.Contains(Content::HtmlAssetKey));
    EXPECT_FALSE(video.HtmlAsset());
    EXPECT_FALSE(video.IsSplitAd() || video.IsMoreGames());
}

TEST(CrossPromoRecords, SelectorDataPrintsWhatDiffersFromTheDefaults) {
    // The timeout prints even at zero; the other fields appear once they are set.
    SelectorData data;
    EXPECT_EQ(data.ToString(), "Timeout: 0, ");
    data.payerPattern = "cc";
    EXPECT_EQ(data.ToString(), "Payer: cc, Timeout: 0, ");
    data.defaultPattern = "cm";
    data.ecpmOn = true;
    data.ecpmThreshold = 1.5f;
    data.timeoutMs = 300;
    EXPECT_EQ(data.ToString(), "D: cm, Payer: cc, eCPM: 1.5, Timeout: 300, ");
}

TEST(CrossPromoRecords, AnEntryWithoutContentsTakesItsPageAndVideoAddresses) {
    WaterfallEntry entry;
    entry.hostAssetUrl = "https://promo.test/p.html";
    entry.contentAssetsUrl["video"] = "https://promo.test/v.mp4";
    const AdDataPtr ad = AdData::FromWaterfallEntry(entry);
    EXPECT_EQ(ad->remoteHostAssetUrl(), "https://promo.test/p.html");
    EXPECT_EQ(ad->remoteContentAssetUrl(), "https://promo.test/v.mp4");
    EXPECT_EQ(ad->vendorBundleId, "com.android.vending");
    EXPECT_FALSE(ad->HostAssetReady());
    // With no contents to step through, rotating must leave the index at 0.
    ad->RotateContent();
    EXPECT_EQ(ad->ContentIndex, 0);
}

TEST(CrossPromoRecords, CopiesOfADisplayedAdShareItsSplitClicksButNotItsFlags) {
    WaterfallEntry entry;
    entry.internalId = "com.pvl.farm";
    entry.contents = {std::make_shared<Content>(nullptr, Remote("v.mp4"))};
    entry.clickUrls = {"https://promo.test/c"};
    DisplayedAdInfo info = DisplayedAdInfo::FromAdData(AdData::FromWaterfallEntry(entry), "default");
    // The split clicks sit behind a pointer that both objects share, so an insert through the copy
    // shows in the original. The clicked flag belongs to each object.
    const auto copy = std::static_pointer_cast<DisplayedAdInfo>(info.Clone());
    copy->SetAlreadyClicked(true);
    copy->alreadyClickedSplit->insert("com.pvl.zoo");
    EXPECT_FALSE(info.AlreadyClicked());
    EXPECT_EQ(info.AlreadyClickedSplit().count("com.pvl.zoo"), 1);
    EXPECT_EQ(copy->adData, info.adData);
    EXPECT_NE(info.ToString().find(
                  "promotedAppId: com.pvl.farm, promotedAppName: , clickTrackingUrls [ https://promo.test/c], "),
              std::string::npos);
    // A missing schemaUri prints as (null), while an empty promotedAppName prints as nothing.
    EXPECT_NE(info.ToString().find("schemaUri: (null), isInstalled: False, "), std::string::npos);
    EXPECT_NE(info.ToString().find("impressionTrackingUrls [ ], promotedMediaType: , "), std::string::npos);
    EXPECT_TRUE(info.ToString().ends_with("isSplitAd: False, isMoreGames: False, "))
        << "the tracking builder and the queued ad are not shown";
}

TEST(CrossPromoRecords, AReplyReadsWithDefaultsForWhatItLeavesOut) {
    using namespace WaterfallSource;
    // A list left out reads as empty, and a click target or analytics part left out tests as
    // false, so callers must check before using one.
    const auto empty = Json::DeserializeFromString<CrossPromoWaterfallResponse>(R"({"productId":"p"})");
    EXPECT_TRUE(empty.queues.empty());
    const auto item = Json::DeserializeFromString<QueueItem>(R"({"productName":"farm"})");
    EXPECT_FALSE(item.clickTargets.googlePlay);
    EXPECT_FALSE(item.analytics);
}

} // namespace
} // namespace Halvern::CrossPromo
