/*
 * Tests the queues of an ad unit and the download manager beneath them, without a controller that
 * hands out ads. The helpers build ads whose files are either marked as present or still to be
 * fetched. These go into an AdQueue or a bare controller, whose host decides which apps may be
 * shown and owns the downloads. The paths requested from the server then show which files were
 * fetched and in what order, so most tests settle first and compare that list afterwards.
 */
#include "sdk/crosspromo/AssetsDownloadManager.h"
#include "sdk/crosspromo/DisplayedAdInfo.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace Halvern::CrossPromo {
namespace {

/// The base controller alone, which keeps and prefetches the queues and hands out no ad.
class QueueOnlyController : public AdUnitControllerBase {
public:
    QueueOnlyController(IAdUnitControllerHost& host, AdUnit unit) : AdUnitControllerBase(host), unit(unit) {}
    AdUnit SupportedAdUnit() const override { return unit; }

private:
    AdUnit unit;
};

using testing::ElementsAre;

AssetPtr File(const std::string& url, bool downloaded = false) {
    auto asset = std::make_shared<Asset>();
    asset->RemoteUri = url;
    if (downloaded)
        asset->LocalUri = "/cache/" + url.substr(url.rfind('/') + 1);
    return asset;
}

AdDataPtr App(const std::string& name, std::vector<ContentPtr> contents) {
    WaterfallEntry entry;
    // One name serves as all three ids, so a test can filter by it and recognize the result by it.
    entry.internalId = entry.bundleId = entry.displayName = name;
    entry.targetPlacement = "default";
    entry.contents = std::move(contents);
    return AdData::FromWaterfallEntry(entry);
}

/// A video alone, as the embedded square and the icons have it.
AdDataPtr VideoApp(const std::string& name, bool downloaded = false) {
    return App(name, {std::make_shared<Content>(nullptr, File("https://promo.test/c/" + name + ".mp4", downloaded))});
}

/// The service's part, with a filter that the test sets.
struct Host : IAdUnitControllerHost {
    bool CanShowAd(const AdData& ad) override {
        return ad.ignoreWhitelist || !installed.contains(ad.internalIdentifier);
    }
    // The return type is spelled out in full because inside this struct the short name means the
    // method itself.
    Halvern::CrossPromo::AssetsDownloadManager& AssetsDownloadManager() override { return downloads; }
    // Every unit gets the same default configuration, so differences between units come from the
    // controller alone.
    const AdUnitConfiguration* GetAdUnitConfiguration(AdUnit) const override { return &configuration; }

    std::set<std::string> installed;
    AdUnitConfiguration configuration;
    Halvern::CrossPromo::AssetsDownloadManager downloads;
};

struct Queues : CrossPromoTest {
    // Members are built before this body runs, so host already exists when the SDK starts and its
    // construction must not depend on the started SDK.
    Queues() { Start(); }
    void Settle() { program.StepSeconds(1); }

    Host host;
};

TEST_F(Queues, FullScreenUnitsAreAvailableWithAPageAloneOtherUnitsNeedAVideo) {
    const auto split = File("https://promo.test/c/split.html", true);
    split->AssetInfo = std::make_shared<AssetInfo>(AssetInfo{.isSplitScreen = true});
    const auto page = std::make_shared<Content>(split, nullptr);
    const auto video = std::make_shared<Content>(nullptr, File("https://promo.test/c/v.mp4", true));
    // The page alone satisfies the two full-screen units and the video alone the other two, while
    // the crossed pairs must fail. All files are marked as fetched, so downloads play no part.
    const struct {
        AdUnit unit;
        ContentPtr content;
        bool available;
    } cases[] = {
        {AdUnit::Interstitial, page, true},    {AdUnit::Rewarded, page, true},
        {AdUnit::Interstitial, video, false},  {AdUnit::EmbeddedSquare, page, false},
        {AdUnit::EmbeddedSquare, video, true}, {AdUnit::Banner, video, true},
    };
    for (const auto& c : cases) {
        QueueOnlyController controller(host, c.unit);
        EXPECT_FALSE(controller.IsAdAvailableForPlacement("default"));
        WaterfallEntry entry;
        entry.targetPlacement = "default";
        entry.contents = {c.content};
        controller.SetWaterfallsData({entry});
        // The entry was queued for "default" only, so this also shows that a placement without a
        // queue of its own is served from the default one.
        EXPECT_EQ(controller.IsAdAvailableForPlacement("elsewhere"), c.available) << int(c.unit);
    }
}

TEST_F(Queues, AnAppFoundNotReadyIsRememberedAndServedAsSoonAsItsFilesArrive) {
    AdQueue queue("default", host);
    for (const char* name : {"a", "b", "c"})
        queue.Append(VideoApp(name));
    // No file is there yet, so the search finds nothing. It only remembers what it passed, and the
    // next check proves that it started no download.
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true), nullptr);
    Settle();
    EXPECT_TRUE(Gets().empty()) << "the first search fetches nothing";

    queue.StartDownloadingAssets(2);
    Settle();
    EXPECT_THAT(Gets(), ElementsAre("/c/a.mp4")) << "the second call finds the first app still waiting";
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "a");
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "a") << "until the queue advances";

    queue.Advance();
    // The search starts at b, passes b and c because their files are missing, and wraps round to a
    // at index 0.
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "a") << "b and c are remembered; a comes round again";
    EXPECT_EQ(queue.CurrentAdIndex(), 0);
    Settle();
    EXPECT_THAT(Gets(), testing::UnorderedElementsAre("/c/a.mp4", "/c/b.mp4", "/c/c.mp4"));
    // By now b and c have their files. Remembered apps are served before the queue's current one
    // and in the order they were passed, then a follows again.
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "b");
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "c");
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "a") << "the remembered list is empty again";
}

TEST_F(Queues, InstalledAppsAreSkippedUnlessTheyIgnoreTheFilter) {
    // Both apps are installed, so only the flag on b lets it through the filter of Host.
    host.installed = {"a", "b"};
    AdQueue queue("default", host);
    queue.Append(VideoApp("a", true));
    auto b = VideoApp("b", true);
    b->ignoreWhitelist = true;
    queue.Append(b);
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "b");
}

TEST_F(Queues, APrefetchWaitsForTheFirstAppAndAReplyAddsToTheQueue) {
    QueueOnlyController controller(host, AdUnit::EmbeddedSquare);
    std::vector<WaterfallEntry> entries;
    for (const char* name : {"a", "b", "c"}) {
        WaterfallEntry entry;
        entry.targetPlacement = "offline";
        entry.contents = {
            std::make_shared<Content>(nullptr, File(std::string("https://promo.test/c/") + name + ".mp4"))};
        entries.push_back(entry);
    }
    controller.SetWaterfallsData(entries);
    Settle();
    EXPECT_THAT(Gets(), ElementsAre("/c/a.mp4")) << "each further call attaches to the first app's download";
    // The same three entries are appended a second time and not merged with the old ones, hence
    // six.
    controller.SetWaterfallsData(entries);
    EXPECT_EQ(controller.FindQueue("offline")->Size(), 6);
}

TEST_F(Queues, ADownloadFillsOnlyTheCreativeThatAskedForIt) {
    const auto first = File("https://promo.test/c/first.mp4");
    const auto second = File("https://promo.test/c/second.mp4");
    const auto ad = App("a", {std::make_shared<Content>(nullptr, first), std::make_shared<Content>(nullptr, second)});
    // The download is asked for while the first content is current, and the rotation happens
    // before the file arrives. The finished file must not be written into the content that has
    // taken its place.
    host.downloads.QueueAssetDownload(first->RemoteUri, true, ad, 2);
    ad->RotateContent();
    Settle();
    EXPECT_FALSE(first->LocalUri);
    EXPECT_FALSE(second->LocalUri) << "the rotated content has a file of its own to fetch";

    // With two contents, a second rotation brings the first one back.
    ad->RotateContent();
    host.downloads.QueueAssetDownload(first->RemoteUri, true, ad, 2);
    ASSERT_TRUE(first->LocalUri) << "a file fetched earlier is given at once";
    EXPECT_THAT(Gets(), ElementsAre("/c/first.mp4"));
}

TEST_F(Queues, AFileInTheCacheCompletesInsideTheRequest) {
    const auto ad = VideoApp("a");
    host.downloads.QueueAssetDownload("https://promo.test/c/a.mp4", true, ad, 2);
    Settle();
    program.Restart();
    Start();
    // A new host has a download manager that remembers nothing of the earlier run, so only the
    // file kept on disk can answer it.
    Host later;
    const auto again = VideoApp("a");
    later.downloads.QueueAssetDownload("https://promo.test/c/a.mp4", true, again, 2);
    // No step runs between the request and this check, so the asset must have been filled in
    // during the call itself.
    EXPECT_TRUE(again->ContentAssetReady());
    EXPECT_EQ(again->localContentAssetUrl(), ad->localContentAssetUrl());
    EXPECT_EQ(Gets().size(), 1);
}

TEST_F(Queues, DemandRaisesAWaitingDownloadAndAFailedOneIsNotTriedAgain) {
    Track("/gone", {.status = 404});
    // With a single slot, downloads run one after another and the order of requests shows the
    // order of priority.
    host.downloads.SetMaximumActiveDownloads(1);
    const auto ad = VideoApp("x");
    const auto ask = [&](const std::string& path) {
        host.downloads.QueueAssetDownload("https://promo.test" + path, true, ad, 2);
    };
    // The first one holds the only slot while the others wait.
    for (const char* path : {"/c/first", "/c/a", "/c/b", "/c/c", "/c/c", "/c/c", "/gone"})
        ask(path);
    EXPECT_TRUE(host.downloads.IsQueued("https://promo.test/c/a"));
    EXPECT_FALSE(host.downloads.IsQueued("https://promo.test/c/first"));
    ASSERT_TRUE(program.StepUntil([&] { return Gets().size() == 5; }));
    Settle();
    // The first path took the slot at once. Of those waiting, c was asked for three times and
    // overtakes a and b; the paths asked for once keep their order.
    EXPECT_THAT(Gets(), ElementsAre("/c/first", "/c/c", "/c/a", "/c/b", "/gone")) << "c was asked for three times";
    EXPECT_EQ(program.TakeErrors("[CP] Could not download asset https://promo.test/gone"), 1);

    // The failed path is asked for again but sends no request. Then d takes the free slot and e
    // has to wait behind it.
    ask("/gone");
    ask("/c/d");
    ask("/c/e");
    host.downloads.StopAllDownloads();
    // The stop emptied the waiting list, and asking again afterwards does not put e back. The
    // request for d had already begun and still shows in the list.
    ask("/c/e");
    Settle();
    EXPECT_THAT(Gets(), ElementsAre("/c/first", "/c/c", "/c/a", "/c/b", "/gone", "/c/d"));
    EXPECT_FALSE(host.downloads.IsQueued("https://promo.test/c/e"));
}

} // namespace
} // namespace Halvern::CrossPromo
