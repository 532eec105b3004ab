/*
 * Turns an advertising-id consent status into requests for queues of promoted apps, and turns the
 * replies into waterfall entries for ad controllers. Initialize reads the configuration and app id
 * first, then ProcessConsentStatus decides whether to query, wait or drop the id. GetQuery
 * snapshots the state into a payload, QueryForAdUnitsQueue sends it and ProcessQueueResponse
 * splits the reply by ad unit, with ConvertToWaterfallEntry building one entry per usable item.
 * Reply texts are shared in cachedResponses, while parsed replies stay in lastResponses, where
 * GetPatternSelectorDataAsync polls for them. Replies can arrive after Deinitialize, so configNode
 * is checked again then.
 */
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSource.h"

#include "base/ProcessState.h"
#include "engine/scene/Application.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/metadata/ApplicationMetadataService.h"
#include "sdk/core/metadata/SystemLocaleProvider.h"
#include "sdk/core/utility/FileUtility.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/NetworkHandler.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceUtils.h"
#include "sdk/services/advertisingid/IAdvertisingIdService.h"

namespace Halvern::CrossPromo::WaterfallSource {
namespace {

using namespace Privacy;
using Utils = CrossPromoWaterfallSourceUtils;
using Source = CrossPromoWaterfallSource;

constexpr char ZeroId[] = "00000000-0000-0000-0000-000000000000";

// Shared by the instances of the class and keyed by queue name. A value is null when a request
// brought no text, so finding a key does not prove that there is a reply to read.
base::ProcessState<OrderedMap<std::string, NullableText>> cachedResponses;

// Compares the screen sides first: 1920 by 1080 is landscape, 1080 by 1920 is not. A square screen
// falls back to the device orientation, where anything but the two landscape values counts as
// portrait.
bool IsLandscape() {
    const int width = engine::Application::ScreenWidth();
    const int height = engine::Application::ScreenHeight();
    if (width != height)
        return width > height;
    const platform::ScreenOrientation orientation = platform::Device::Current().Orientation();
    return orientation == platform::ScreenOrientation::LandscapeLeft ||
           orientation == platform::ScreenOrientation::LandscapeRight;
}

// Keeps the reply's order, which Fullscreen relies on to pair pages with videos by index. No match
// gives an empty list, the sign for several callers to try another format.
std::vector<AssetPtr> OfFormat(const std::vector<QueueAsset>& assets, const std::string& format) {
    std::vector<AssetPtr> found;
    for (const QueueAsset& asset : assets) {
        if (asset.adUnitFormat == format)
            found.push_back(Utils::CreateFromQueueModel(asset));
    }
    return found;
}

/// The landscape form when the screen is landscape and the reply has it, else the portrait one.
std::vector<AssetPtr> Oriented(const std::vector<QueueAsset>& assets, bool landscape, const std::string& portrait,
                               const std::string& landscapeFormat) {
    std::vector<AssetPtr> found = landscape ? OfFormat(assets, landscapeFormat) : std::vector<AssetPtr>();
    // The fallback is all or nothing: a single landscape asset is enough to leave out the portrait
    // ones.
    return found.empty() ? OfFormat(assets, portrait) : found;
}

AssetPtr Remote(const std::string& url) {
    auto asset = std::make_shared<Asset>();
    asset->RemoteUri = url;
    return asset;
}

// formats holds the portrait page, landscape page, portrait video and landscape video; callers
// must keep this order because the entries are picked by index. The result lists page and video
// pairs first, then split-screen pages, then more-games pages if moreGamesPages is set.
std::vector<ContentPtr> Fullscreen(const std::vector<QueueAsset>& assets, bool moreGamesPages,
                                   const std::array<std::string, 4>& formats) {
    const bool landscape = IsLandscape();
    const std::vector<AssetPtr> html = Oriented(assets, landscape, formats[0], formats[1]);
    const std::vector<AssetPtr> video = Oriented(assets, landscape, formats[2], formats[3]);
    std::vector<ContentPtr> contents;
    // Pairs by position and stops at the shorter list: three pages and two videos give two pairs,
    // and the third page is used only if a flag below picks it up.
    for (std::size_t i = 0; i < std::min(html.size(), video.size()); ++i)
        contents.push_back(std::make_shared<Content>(html[i], video[i]));
    // This pass and the next go over the whole page list, paired pages included, so a paired page
    // with isSplitScreen set appears again on its own, without a video.
    for (const AssetPtr& page : html) {
        if (page->AssetInfo->isSplitScreen)
            contents.push_back(std::make_shared<Content>(page, nullptr));
    }
    for (const AssetPtr& page : html) {
        if (moreGamesPages && page->AssetInfo->isMoreGames)
            contents.push_back(std::make_shared<Content>(page, nullptr));
    }
    return contents;
}

std::string UnitName(AdUnit unit) {
    return base::NameOf(unit);
}

} // namespace

// The queue name "offline" gives cross-promo-offline-cached-response.json. Writing, checking and
// reading all go through this name, so a change here leaves files already saved unread.
std::string CrossPromoWaterfallSource::CachedResponseFile(const std::string& queueName) {
    return "cross-promo-" + queueName + "-cached-response.json";
}

OrderedMap<std::string, NullableText>& CrossPromoWaterfallSource::CachedWaterfallsResponsesDict() {
    return *cachedResponses;
}

// Fills configNode and appId before looking at consent, because ProcessConsentStatus may start a
// query at once and GetQuery reads both.
void CrossPromoWaterfallSource::Initialize(ControllerLookup getAdController) {
    moreGamesWaterfallSource = std::make_shared<MoreGamesWaterfallSource>();
    GetAdController = std::move(getAdController);
    const auto config = Core::Config();
    configNode = config ? config->GetDeserializedPropertyTree<CrossPromoWaterfallSourceConfigNode>(
                              CrossPromoWaterfallSourceConfigNode::ConfigNodeKey)
                        : nullptr;
    const auto metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    appId = metadata ? metadata->StoreApplicationIdentifier() : std::string();
    if (appId.empty())
        appId = platform::Device::Current().applicationId;
    idfv.clear();
    // Lets the first status through even if it equals lastConsentStatus, as when Initialize runs
    // again with the same consent.
    isFirstConsentCallback = true;

    const auto consent = Core::GetService<IConsentService>();
    const auto advertisingId = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    // The consent-driven path needs both services. If either is missing, the requests start right
    // away without waiting for a status.
    if (consent && advertisingId) {
        advertisingId->GetAdvertisingIdInfoAsync();
        // The present status is handled directly because the event below reports only changes that
        // follow the subscription.
        ProcessConsentStatus(AdvertisingIdConsent());
        consent->ConsentChanged += {this, &Source::OnConsentChanged};
    } else {
        Log::WarningFormat("{0} Consent Service implementation is not available in project. App might be liable for "
                           "using IDFA w/o consent.",
                           LogPreamble);
        GetIdfaAndRequestAds();
    }
}

// Reads just the first advertising-identifier consent. With no service or no recorded consent the
// result is Unknown, which makes ProcessConsentStatus wait rather than query.
ConsentStatus CrossPromoWaterfallSource::AdvertisingIdConsent() const {
    const auto consent = Core::GetService<IConsentService>();
    const std::vector<Consent> consents =
        consent ? consent->GetConsents(ConsentType::AdvertisingIdentifier) : std::vector<Consent>();
    return consents.empty() ? ConsentStatus::Unknown : consents.front().Status;
}

void CrossPromoWaterfallSource::OnConsentChanged(ConsentType type) {
    if (type == ConsentType::AdvertisingIdentifier)
        ProcessConsentStatus(AdvertisingIdConsent());
}

// Acts once per actual change. After a first Unknown, another Unknown is dropped here, Granted
// starts the id fetch and the query, and a second Granted is dropped again, so repeated events do
// not send repeated requests.
void CrossPromoWaterfallSource::ProcessConsentStatus(ConsentStatus status) {
    if (status == lastConsentStatus && !isFirstConsentCallback) {
        Log::InfoFormat("{0} consent status not actually changed", LogPreamble);
        return;
    }
    isFirstConsentCallback = false;
    lastConsentStatus = status;
    Log::InfoFormat("{0} Processing consent status change, new status is {1}.", LogPreamble, base::NameOf(status));
    switch (status) {
    case ConsentStatus::Granted:
        GetIdfaAndRequestAds();
        return;
    case ConsentStatus::Unknown:
        Log::InfoFormat("{0} Ads will not be initialized yet. Waiting for advertising identifier consent resolution...",
                        LogPreamble);
        return;
    case ConsentStatus::Unavailable:
        Log::WarningFormat("{0} Advertising identifier consent is unavailable. Ads will be initialized without "
                           "advertising identifier.",
                           LogPreamble);
        // Unavailable is handled like Denied from here on: ads are still requested, but without
        // the advertising id.
        [[fallthrough]];
    case ConsentStatus::Denied:
        // Tracking addresses fill in the service's copy, so it must be forgotten there as well.
        idfa = ZeroId;
        if (const auto service = Core::GetService<CrossPromoService>())
            service->ForgetAdvertisingId();
        // Must follow the reset of idfa, since GetQuery copies the field as it stands at the time
        // of the call.
        QueryServiceForAds();
        return;
    }
}

// Callers do not await this task, so failures are logged here instead of reaching them. If
// fetching the id throws, QueryServiceForAds is skipped; if CrossPromoService is missing, the
// query goes out with the idfa already held.
Task<> CrossPromoWaterfallSource::GetIdfaAndRequestAds() {
    try {
        if (const auto service = Core::GetService<CrossPromoService>())
            idfa = co_await service->GetAdvertisingId();
        QueryServiceForAds();
    } catch (...) {
        Log::ErrorFormat("{0} Error fetching Advertising Identifier. {1}.", LogPreamble, std::current_exception());
    }
}

// Sends up to two independent requests: one for the "default" queue, neither saved to disk nor
// replaced by a saved reply, and one for the more-games page through its own source. Without
// configNode or an app id nothing is sent.
void CrossPromoWaterfallSource::QueryServiceForAds() {
    Log::InfoFormat("{0} Querying service for ads ", LogPreamble);
    if (appId.empty()) {
        Log::WarningFormat("{0} App Id is not set . Won't query service for ads.", LogPreamble);
        return;
    }
    if (configNode && (configNode->queryForEmbeddedSquare || configNode->queryForInterstitials ||
                       configNode->queryForRewarded || configNode->queryForInteractiveIcons))
        QueryForAdUnitsQueue(GetQuery("default"), false);
    if (configNode && configNode->queryForMoreGames && moreGamesWaterfallSource)
        moreGamesWaterfallSource->QueryForMoreGames(appId, idfa, idfv);
}

// Does not look at consent itself: the query carries whatever idfa holds. With cache set, the
// reply is saved, and a saved one can stand in when the server gives no text.
void CrossPromoWaterfallSource::PrepareQueueByName(const std::string& queueName, bool cache) {
    QueryForAdUnitsQueue(GetQuery(queueName), cache);
}

// Clearing these fields keeps requests still under way from reaching the controllers:
// ProcessQueueResponse stops without configNode, and ProcessResponse without a controller.
// lastResponses is left alone, so selector data already received can still be read.
void CrossPromoWaterfallSource::Deinitialize() {
    GetAdController = nullptr;
    configNode = nullptr;
}

// Takes a snapshot, so later changes to idfa do not alter the payload. An empty result makes
// QueryForAdUnitsQueue return without sending.
std::optional<CrossPromoWaterfallQuery> CrossPromoWaterfallSource::GetQuery(const std::string& queueName) const {
    if (!configNode || configNode->GetSupportedAdUnits().empty()) {
        Log::WarningFormat("{0} No ad units are supported. Please check the configuration.", LogPreamble);
        return std::nullopt;
    }
    const platform::Device& device = platform::Device::Current();
    CrossPromoWaterfallQuery query;
    query.productId = appId;
    query.queueName = queueName;
    query.idfa = idfa;
    query.idfv = idfv;
    query.userCountry = Metadata::SystemLocaleProvider::RegionInfo();
    query.userRegion = Metadata::SystemLocaleProvider::RegionInfo();
    query.resolution = {engine::Application::ScreenWidth(), engine::Application::ScreenHeight()};
    query.osType = Utils::GetPlatformID();
    query.osVersion = device.operatingSystem;
    query.supportedClickTargets = Utils::GetSupportedClickTargets();
    query.adUnits = configNode->GetSupportedAdUnits();
    query.deviceModel = device.model;
    return query;
}

// The kept reply is replaced only by one that reads, so that an unreadable answer cannot cost the offline queue.
Task<> CrossPromoWaterfallSource::QueryForAdUnitsQueue(std::optional<CrossPromoWaterfallQuery> payload, bool cache) {
    if (!payload)
        co_return;
    const std::string queueName = payload->queueName.value_or("");
    try {
        Log::InfoFormat("{0} Querying for ad units, queueName: {1}.", LogPreamble, queueName);
        const auto handler = std::make_shared<NetworkHandler>();
        const std::string serverUrl = configNode ? configNode->ServiceUrl() : "";
        const Task<NullableText> sent =
            handler->SendJsonPostAsync(serverUrl, CrossPromoWaterfallSourceConfigNode::QueueApiRoute,
                                       Json::SerializeToString(*payload), LogPreamble, cache);
        // Deinitialize may run during this await, so the code after it cannot assume that
        // configNode is still set. The text is stored even when null, which overwrites the queue's
        // former entry in memory.
        const NullableText text = co_await sent;
        (*cachedResponses)[queueName] = text;
        if (text) {
            // Parsing comes before writing: if the text cannot be read, the exception leaves the
            // saved file as it was. A text that parses to null is not saved either, but is still
            // passed on so that a wait for this queue can end.
            const auto response = Json::DeserializeFromString<std::shared_ptr<CrossPromoWaterfallResponse>>(*text);
            if (cache && response)
                FileUtility::WriteTextFile(CachedResponseFile(queueName), *text, TargetDirectory::PersistentDataPath);
            ProcessQueueResponse(queueName, response);
            co_return;
        }
        // No text came back. With cache set, the saved file takes the place of the null just
        // stored.
        if (cache && FileUtility::FileExists(CachedResponseFile(queueName), TargetDirectory::PersistentDataPath))
            (*cachedResponses)[queueName] =
                FileUtility::ReadTextFile(CachedResponseFile(queueName), TargetDirectory::PersistentDataPath);
        // Two tests are needed, as the queue may have no entry or an entry holding null. If
        // neither source gave a text, nothing is processed and lastResponses stays as it was.
        if (const NullableText* stored = cachedResponses->Find(queueName); stored && *stored)
            ProcessQueueResponse(queueName,
                                 Json::DeserializeFromString<std::shared_ptr<CrossPromoWaterfallResponse>>(**stored));
    } catch (...) {
        Log::ErrorFormat("{0} Exception occured while querying for ads. Exception: {1}.", LogPreamble,
                         std::current_exception());
    }
}

void CrossPromoWaterfallSource::ProcessQueueResponse(const std::string& queueName,
                                                     const std::shared_ptr<CrossPromoWaterfallResponse>& response) {
    // Stored before the checks, null included, because the presence of the key is what ends the
    // wait in GetPatternSelectorDataAsync.
    lastResponses[queueName] = response;
    if (!response) {
        Log::InfoFormat("{0} Queue response was successful, but the response body is null!", LogPreamble);
        return;
    }
    // A differing id is only reported; the entries are used all the same.
    if (response->productId != appId)
        Log::WarningFormat("{0} Queue response has a different app id than queried!. Queried: `{1}` Got: `{2}`",
                           LogPreamble, appId, response->productId);
    if (!configNode) {
        Log::WarningFormat("{0} Service has been de-initialized before the response has arrived from the server, "
                           "therefore it cannot be processed.",
                           LogPreamble);
        return;
    }
    // MoreGames is absent because MoreGamesWaterfallSource requests it separately. The flags
    // decide which parts of the reply are used, even if the server returns more.
    const std::pair<AdUnit, bool> units[] = {{AdUnit::Banner, configNode->queryForBanners},
                                             {AdUnit::EmbeddedSquare, configNode->queryForEmbeddedSquare},
                                             {AdUnit::InteractiveIcon, configNode->queryForInteractiveIcons},
                                             {AdUnit::Interstitial, configNode->queryForInterstitials},
                                             {AdUnit::Rewarded, configNode->queryForRewarded}};
    for (const auto& [unit, wanted] : units) {
        if (!wanted)
            continue;
        const CrossPromoQueue* queue = Utils::GetQueueForAdUnit(*response, unit);
        if (queue && !queue->queue.empty())
            ProcessResponse(*queue, unit, response->waterfallId, queueName);
        else
            Log::WarningFormat("{0} No Fill. Response for {1} was successful, but the queue is empty.", LogPreamble,
                               UnitName(unit));
    }
    // Set after any reply that got this far, even one in which no unit had ads.
    isInitialized = true;
}

// Converts one unit's items in the server's order and hands them over in a single call. Items that
// cannot be converted are left out: five items with two rejected give three entries.
void CrossPromoWaterfallSource::ProcessResponse(const CrossPromoQueue& queue, AdUnit unit,
                                                const std::string& campaignId, const std::string& queueName) {
    Log::InfoFormat("{0} processing {1} response {2} count.", LogPreamble, UnitName(unit), queue.queue.size());
    IAdUnitController* controller = GetAdController ? GetAdController(unit) : nullptr;
    if (!controller) {
        Log::ErrorFormat("{0} Could not communicate with Ad Controller to set waterfalls data", LogPreamble);
        return;
    }
    std::vector<WaterfallEntry> entries;
    for (const auto& item : queue.queue) {
        // The try block sits inside the loop so that an exception from one item costs that item
        // and not the rest of the queue.
        try {
            if (auto entry = ConvertToWaterfallEntry(item.get(), unit, campaignId, queueName))
                entries.push_back(std::move(*entry));
        } catch (...) {
            Log::WarningFormat("{0} Malformed ad metadata. The ad will be skipped. Error: {1}", LogPreamble,
                               std::current_exception());
        }
    }
    Log::InfoFormat("{0} {1} processing queue of items {2} found {3} waterfall items.", LogPreamble, UnitName(unit),
                    queue.queue.size(), entries.size());
    // Called even when entries is empty, that is, when no item of the queue could be used.
    controller->SetWaterfallsData(entries);
}

// Chooses and pairs the assets that suit the unit. An empty result makes ConvertToWaterfallEntry
// skip the item. entry is changed only for banners, whose creationId is set here.
std::vector<ContentPtr> CrossPromoWaterfallSource::BuildContents(const QueueItem& item, AdUnit unit,
                                                                 WaterfallEntry& entry) {
    std::vector<ContentPtr> contents;
    const auto& assets = item.assets;
    switch (unit) {
    case AdUnit::EmbeddedSquare:
        for (const AssetPtr& video : OfFormat(assets, EmbeddedVideoFormat))
            contents.push_back(std::make_shared<Content>(nullptr, video));
        break;
    case AdUnit::Banner: {
        // Banners need the container address, so a missing configuration is loaded again here and
        // kept in configNode for later calls.
        if (!configNode) {
            const auto config = Core::Config();
            configNode = config ? config->GetDeserializedPropertyTree<CrossPromoWaterfallSourceConfigNode>(
                                      CrossPromoWaterfallSourceConfigNode::ConfigNodeKey)
                                : nullptr;
        }
        if (!configNode)
            return {};
        entry.creationId = configNode->bannerHtmlContainer;
        // SD banners are used only if there is no HD one: one HD and three SD assets give a single
        // Content.
        std::vector<AssetPtr> banners = OfFormat(assets, HdBannerFormat);
        if (banners.empty())
            banners = OfFormat(assets, SdBannerFormat);
        for (const AssetPtr& banner : banners)
            contents.push_back(std::make_shared<Content>(Remote(configNode->bannerHtmlContainer), banner));
        break;
    }
    case AdUnit::Interstitial:
        // Passing true adds the more-games pages, which rewarded ads below leave out.
        contents = Fullscreen(assets, true,
                              {HtmlInterstitialFormat, HtmlInterstitialFormatLandscape, VideoInterstitialFormat,
                               VideoInterstitialFormatLandscape});
        break;
    case AdUnit::Rewarded:
        contents = Fullscreen(
            assets, false,
            {HtmlRewardedFormat, HtmlRewardedFormatLandscape, VideoRewardedFormat, VideoRewardedFormatLandscape});
        break;
    case AdUnit::InteractiveIcon: {
        // Takes the first format that has any asset, in the order GIF, big, small, without mixing
        // them.
        std::vector<AssetPtr> icons = OfFormat(assets, GifInteractiveIconsFormat);
        if (icons.empty())
            icons = OfFormat(assets, BigInteractiveIconsFormat);
        if (icons.empty())
            icons = OfFormat(assets, SmallInteractiveIconsFormat);
        const std::string container = configNode ? configNode->bannerHtmlContainer : "";
        for (const AssetPtr& icon : icons)
            contents.push_back(std::make_shared<Content>(Remote(container), icon));
        break;
    }
    // Gives no contents, so an item converted for this unit would be skipped.
    case AdUnit::MoreGames:
        break;
    }
    return contents;
}

// Returns nothing as soon as a required part is missing: the item, its assets, its contents or a
// store target. Each such case is logged, and ProcessResponse goes on with the next item.
std::optional<WaterfallEntry> CrossPromoWaterfallSource::ConvertToWaterfallEntry(const QueueItem* item, AdUnit unit,
                                                                                 const std::string& campaignId,
                                                                                 const std::string& queueName) {
    if (!item) {
        Log::WarningFormat("{0} Malformed ad during processing. Queue returned missing element.", LogPreamble);
        return std::nullopt;
    }
    WaterfallEntry entry;
    entry.targetPlacement = queueName;
    entry.displayName = item->productName;
    entry.adUnit = unit;
    entry.campaignId = campaignId;
    entry.creativeId = item->creativeId;
    entry.creativeName = item->creativeName;
    if (item->assets.empty()) {
        Log::WarningFormat("{0} Malformed ad during processing id: {1}. The ad does not contain assets, therefore it "
                           "cannot be displayed and will be skipped.",
                           LogPreamble, item->productId);
        return std::nullopt;
    }
    std::vector<ContentPtr> contents = BuildContents(*item, unit, entry);
    if (contents.empty()) {
        Log::WarningFormat("{0} The entry does not have video content! The entry will be skipped. ProductName: {1}. "
                           "ProductId: {2} ",
                           LogPreamble, item->productName, item->productId);
        return std::nullopt;
    }
    // One invalid Content rejects the whole entry, not just that part.
    if (!std::ranges::all_of(contents, &Content::IsValid)) {
        Log::WarningFormat("{0} The entry has malformed data. The entry will be skipped. ProductName: {1}. "
                           "ProductId: {2}",
                           LogPreamble, item->productName, item->productId);
        return std::nullopt;
    }
    entry.contents = std::move(contents);
    const CrossPromoClickTarget& targets = item->clickTargets;
    entry.appStoreProductPageId = targets.appStore ? targets.appStore->productPageId : "";
    entry.webUrl = targets.web ? targets.web->url : "";
    if (item->analytics) {
        for (const auto& each : item->analytics->onImpression)
            entry.impressionUrls.push_back(each.uri);
        for (const auto& each : item->analytics->onClick)
            entry.clickUrls.push_back(each.uri);
    }

    // Picks the store by platform. "samsung" with a samsungStore target uses that store; without
    // one it falls back to googlePlay and logs the change. If googlePlay is missing too, the entry
    // is dropped.
    const std::string platformId = Utils::GetPlatformID();
    std::string vendor;
    // Borrowed from item, so it is valid only as long as the item is; it is not kept beyond this
    // call.
    const CrossPromoAndroidTarget* target = nullptr;
    if (platformId == "amazon" && targets.amazonStore) {
        vendor = Utils::AmazonAppStoreBundleId;
        target = targets.amazonStore.get();
    } else if (platformId == "samsung" && targets.samsungStore) {
        vendor = Utils::SamsungGalaxyStoreBundleId;
        target = targets.samsungStore.get();
    } else {
        vendor = Utils::GooglePlayStoreBundleId;
        if (!targets.googlePlay) {
            Log::ErrorFormat("{0} There is missing a click target. The entry will be skipped! ProductName: {1}. "
                             "ProductId: {2}",
                             LogPreamble, item->productName, item->productId);
            return std::nullopt;
        }
        if (platformId != "android")
            Log::InfoFormat("{0} Source platform is {1}, but click targets for this platform were not included. "
                            "Defaulting to Google Play Store.",
                            LogPreamble, platformId);
        target = targets.googlePlay.get();
    }
    entry.vendorBundleId = vendor;
    entry.useDefaultPage = target->useDefaultPage;
    entry.storeUrl = target->url;
    entry.utmSource = target->utmSource.empty() ? DefaultUtm : target->utmSource;
    entry.bundleId = target->bundleId;
    entry.internalId = target->bundleId;
    entry.ignoreWhitelist = target->ignoreWhitelist;
    entry.mediaType = "app";
    Log::InfoFormat("{0} converted waterfall entry {1}.", LogPreamble, Json::SerializeToString(entry, true));
    return entry;
}

// Ignores its arguments and sends no request: the task is already complete and holds a
// default-constructed SignResponse.
Task<std::shared_ptr<IAdSignature>> CrossPromoWaterfallSource::GetSkAdNetworkSignatureAsync(std::string, AdUnit,
                                                                                            std::uint16_t) {
    return base::CompletedTask<std::shared_ptr<IAdSignature>>(std::make_shared<SignResponse>());
}

// Waits for a reply that another call requested; it sends no query itself. The result is null on
// timeout, on cancellation, for a null reply and for a reply without a queue for the unit.
Task<std::shared_ptr<SelectorData>> CrossPromoWaterfallSource::GetPatternSelectorDataAsync(
    AdUnit adUnit, std::string queueName, base::CancellationToken token, std::optional<double> timeoutSeconds) {
    const base::CancellationSource linked(token);
    // Seconds become milliseconds: no value gives 30 * 1000 = 30000, and 2.5 gives 2500.
    linked.CancelAfter(timeoutSeconds.value_or(30) * 1000);
    try {
        while (!lastResponses.Contains(queueName)) {
            linked.Token().ThrowIfCancelled();
            // Checks about ten times a second. Passing the linked token lets a cancellation or
            // timeout cut the pause short.
            const Task<> delay = base::Delay(100, linked.Token());
            co_await delay;
        }
    } catch (const base::CancelledError&) {
        // Both causes arrive as the same exception; the caller's own token tells them apart, since
        // a timeout does not cancel it.
        if (!token.IsCancelled())
            Log::InfoFormat("{0} Timeout waiting for selector data for queue {1}", LogPreamble, queueName);
        else
            Log::InfoFormat("{0} Cancellation requested, stopping waiting for selector data.", LogPreamble);
        co_return nullptr;
    }
    // The loop ended because the key exists, so Find has a result. Holding the shared pointer
    // keeps this reply alive while it is read, even if a newer one replaces the entry.
    const std::shared_ptr<CrossPromoWaterfallResponse> response = *lastResponses.Find(queueName);
    const CrossPromoQueue* queue = response ? Utils::GetQueueForAdUnit(*response, adUnit) : nullptr;
    co_return queue ? queue->selectorData : nullptr;
}

// Has an effect only after Initialize, which creates the source. Initialize makes a new one each
// time, so a controller must be attached again after a repeated call.
void CrossPromoWaterfallSource::AttachMoreGamesController(std::shared_ptr<IMoreGamesController> controller) {
    if (moreGamesWaterfallSource)
        moreGamesWaterfallSource->AttachController(std::move(controller));
}

} // namespace Halvern::CrossPromo::WaterfallSource
