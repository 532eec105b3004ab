/*
 * Builds the more-games query, posts it and turns the reply into one ad record per app for the
 * controller. QueryForMoreGames stores the query, then FetchContent takes the reply text from the
 * process-wide cache or from the server and passes it to OnContentFetched, which parses it and
 * fills adInfos. Attaching and fetching may come in either order, because AttachController and
 * OnContentFetched both deliver once response and controller are present.
 */
#include "sdk/crosspromo/waterfall/MoreGamesWaterfallSource.h"

#include "base/ProcessState.h"
#include "engine/scene/Application.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/metadata/SystemLocaleProvider.h"
#include "sdk/crosspromo/DisplayedAdInfo.h"
#include "sdk/crosspromo/NetworkHandler.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceConfigNode.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceUtils.h"

namespace Halvern::CrossPromo::WaterfallSource {
namespace {

using Utils = CrossPromoWaterfallSourceUtils;

// Shared by all sources in the process. It holds the raw text, so each source parses it into its
// own records.
base::ProcessState<NullableText> cachedWaterfallsResponse;

std::shared_ptr<DisplayedAdInfo> AppRecord(const CrossPromoAndroidTarget& target, const std::string& vendor,
                                           const CrossPromoAnalytics* analytics) {
    auto info = std::make_shared<DisplayedAdInfo>();
    // An app without analytics still gets a record, just with empty tracking lists.
    if (analytics) {
        for (const CrossPromoAnalyticsItem& click : analytics->onClick)
            info->clickTrackingUrls.push_back(click.uri);
        for (const CrossPromoAnalyticsItem& impression : analytics->onImpression)
            info->impressionTrackingUrls.push_back(impression.uri);
    }
    info->bundleId = target.bundleId;
    info->vendorBundleId = vendor;
    info->useDefaultPage = target.useDefaultPage;
    info->storeUrl = target.url;
    info->utmSource = target.utmSource;
    return info;
}

} // namespace

// The reference is writable: clearing the text makes the next FetchContent ask the server again.
NullableText& MoreGamesWaterfallSource::CachedWaterfallsResponse() {
    return *cachedWaterfallsResponse;
}

void MoreGamesWaterfallSource::AttachController(std::shared_ptr<IMoreGamesController> attached) {
    controller = std::move(attached);
    // Tests the member, as the parameter has been moved from. Before a reply nothing is delivered
    // here; OnContentFetched does it later.
    if (response && controller)
        controller->SetMoreGamesData(response->htmlUrl, adInfos);
}

void MoreGamesWaterfallSource::QueryForMoreGames(std::string appId, std::string idfa, std::string idfv) {
    const platform::Device& device = platform::Device::Current();
    CrossPromoWaterfallQuery query;
    query.productId = std::move(appId);
    query.idfa = std::move(idfa);
    query.idfv = std::move(idfv);
    query.userRegion = Metadata::SystemLocaleProvider::RegionInfo();
    query.userCountry = Metadata::SystemLocaleProvider::RegionInfo();
    // May throw ArgumentError for an unknown emulated store. This runs outside FetchContent's try
    // block, so the error reaches the caller.
    query.osType = Utils::GetPlatformID();
    query.supportedClickTargets = Utils::GetSupportedClickTargets();
    query.adUnits = {"moreGames"};
    query.resolution = {engine::Application::ScreenWidth(), engine::Application::ScreenHeight()};
    query.deviceModel = device.model;
    // Has to be set before FetchContent, which dereferences lastQuery to serialize it.
    lastQuery = std::move(query);

    const auto config = Core::Config();
    const auto node = config ? config->GetDeserializedPropertyTree<CrossPromoWaterfallSourceConfigNode>(
                                   CrossPromoWaterfallSourceConfigNode::ConfigNodeKey)
                             : nullptr;
    FetchContent(node ? node->MoreGamesServiceUrl() : "", CrossPromoWaterfallSourceConfigNode::MoreGamesApiRoute);
}

// Once a reply has come, the process never asks this route again: a later query, after a consent change, gets the
// same page.
Task<> MoreGamesWaterfallSource::FetchContent(std::string serverUrl, std::string apiRoute) {
    // QueryForMoreGames does not await this task, so whatever is thrown in here, also by
    // OnContentFetched, is caught and logged below.
    try {
        if (const NullableText& cached = *cachedWaterfallsResponse) {
            OnContentFetched(*cached);
            co_return;
        }
        // Held in the coroutine's frame, so the handler stays alive until the reply is there.
        const auto handler = std::make_shared<NetworkHandler>();
        const Task<NullableText> sent =
            handler->SendJsonPostAsync(serverUrl, apiRoute, Json::SerializeToString(*lastQuery), LogPreamble);
        const NullableText text = co_await sent;
        *cachedWaterfallsResponse = text;
        // An absent reply leaves the cache empty too, so the next query goes to the server.
        if (text)
            OnContentFetched(*text);
    } catch (...) {
        Log::ErrorFormat("{0} Exception occured while querying for ads (More Games). Exception: {1}.", LogPreamble,
                         std::current_exception());
    }
}

void MoreGamesWaterfallSource::OnContentFetched(const std::string& text) {
    std::shared_ptr<MoreGamesResponse> parsed;
    try {
        parsed = Json::DeserializeFromString<std::shared_ptr<MoreGamesResponse>>(text);
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Error deserializing response. Error message: {1}.", LogPreamble, error.what());
        return;
    }
    // Assigned only after parsing went through, so a parse error keeps the previous response. A
    // null result does replace it, and ContentFetched then reports false.
    response = parsed;
    if (!response) {
        Log::ErrorFormat("{0} Error on parsing response. Response is null.", LogPreamble);
        return;
    }
    for (const auto& [bundleId, clickTarget] : response->clickTargets) {
        const CrossPromoAnalytics* analytics = response->analytics.Find(bundleId);
        std::string vendor;
        const CrossPromoAndroidTarget* target = GetAndroidStoreTarget(bundleId, &clickTarget, vendor);
        // adInfos is not cleared between replies, so handling the cached reply again adds no
        // second record for an app.
        if (!target || adInfos.Contains(bundleId))
            continue;
        adInfos[bundleId] = AppRecord(*target, vendor, analytics);
    }
    if (controller)
        controller->SetMoreGamesData(response->htmlUrl, adInfos);
}

// Chooses the target by platform id. Amazon is strict: without its own target the app is skipped.
// The ids samsung and ios fall back to Google Play, so samsung with only a googlePlay target gives
// that target and com.android.vending. The returned pointer belongs to clickTarget, and vendor is
// written only on success.
const CrossPromoAndroidTarget* MoreGamesWaterfallSource::GetAndroidStoreTarget(const std::string& bundleId,
                                                                               const CrossPromoClickTarget* clickTarget,
                                                                               std::string& vendor) const {
    const auto missing = [&] {
        Log::ErrorFormat("{0} There is missing a click target. The entry will be skipped!. ProductId: {1}", LogPreamble,
                         bundleId);
        return nullptr;
    };
    const std::string platformId = Utils::GetPlatformID();
    if (platformId == "amazon") {
        if (!clickTarget || !clickTarget->amazonStore)
            return missing();
        vendor = Utils::AmazonAppStoreBundleId;
        return clickTarget->amazonStore.get();
    }
    if (platformId == "samsung" && clickTarget && clickTarget->samsungStore) {
        vendor = Utils::SamsungGalaxyStoreBundleId;
        return clickTarget->samsungStore.get();
    }
    if (!clickTarget || !clickTarget->googlePlay)
        return missing();
    if (platformId != "android")
        Log::InfoFormat("{0} Source platform is {1}, but click targets for this platform were not included. "
                        "Defaulting to Google Play Store.",
                        LogPreamble, platformId);
    vendor = Utils::GooglePlayStoreBundleId;
    return clickTarget->googlePlay.get();
}

} // namespace Halvern::CrossPromo::WaterfallSource
