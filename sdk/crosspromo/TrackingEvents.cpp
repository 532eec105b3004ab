/*
 * Turns an ad's raw tracking addresses into finished ones. A constructor stores the raw lists and
 * the asset parameters, AddParameter may change those parameters, and ProcessUrls builds its
 * result afresh on each call from what is stored at that moment. The macros come from the virtual
 * BuildReplaceMap, so the Android class supplies extra ones without touching the url code.
 */
#include "sdk/crosspromo/TrackingEvents.h"

#include "engine/http/Http.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/core/metadata/ApplicationMetadataService.h"
#include "sdk/core/metadata/SystemLocaleProvider.h"
#include "sdk/crosspromo/CrossPromoService.h"

namespace Halvern::CrossPromo {
namespace {

// The server's ids and names are escaped, so that none of them can add a parameter, end the query or change the path.
std::string FromServer(std::string_view text) {
    return engine::Http::EscapeData(text);
}

void ReplaceAll(std::string& text, const std::string& macro, const std::string& value) {
    // The search resumes after the inserted text, so a value that contains its own macro cannot
    // make the loop endless.
    for (std::size_t at = text.find(macro); at != std::string::npos; at = text.find(macro, at + value.size()))
        text.replace(at, macro.size(), value);
}

} // namespace

// Without an ad both url lists stay empty, so Clicks() and Impressions() return nothing. The two
// asset parameters are set only when the current content has a video; a video without AssetInfo
// stores them as null, and they still appear in the url with an empty value.
TrackingEvents::TrackingEvents(AdDataPtr ad) : adData(std::move(ad)) {
    if (!adData)
        return;
    clickUrlsRaw = adData->clickUrlsRaw;
    impressionUrlsRaw = adData->impressionUrlsRaw;
    const ContentPtr content = adData->CurrentContent();
    if (const AssetPtr video = content ? content->VideoAsset() : nullptr) {
        const auto& info = video->AssetInfo;
        additionalAssetParams[AssetIdParam] = info ? NullableText(FromServer(info->assetId)) : std::nullopt;
        additionalAssetParams[AssetUnitFormatParam] =
            info ? NullableText(FromServer(info->originalName)) : std::nullopt;
    }
}

// Leaves adData null, so the campaign and creative macros are replaced by empty text.
TrackingEvents::TrackingEvents(NullableText assetId, NullableText assetOriginalName) {
    additionalAssetParams[AssetIdParam] = std::move(assetId);
    additionalAssetParams[AssetUnitFormatParam] = std::move(assetOriginalName);
}

void TrackingEvents::AddParameter(const std::string& key, NullableText value) {
    additionalAssetParams[key] = std::move(value);
}

std::string TrackingEvents::AdditionalAssetParams() const {
    std::string params;
    for (const auto& [name, value] : additionalAssetParams)
        params += "&" + name + "=" + value.value_or("");
    return params;
}

// The values that callers add go in as they are.
std::vector<std::string> TrackingEvents::ProcessUrls(const std::vector<std::string>& urls) const {
    std::vector<std::string> built;
    for (std::string url : urls) {
        if (url.empty())
            continue;
        // Macros are filled only in a url that already has a query; any other gets a bare question
        // mark for the parameters to follow. With af_ad_id 7 and a null af_ad, "x" becomes
        // "x?&af_ad_id=7&af_ad=".
        if (url.find('?') != std::string::npos) {
            for (const auto& [macro, value] : BuildReplaceMap())
                ReplaceAll(url, macro, value.value_or(""));
        } else {
            url += "?";
        }
        built.push_back(url + AdditionalAssetParams());
    }
    return built;
}

OrderedMap<std::string, NullableText> TrackingEvents::BuildReplaceMap() const {
    const auto metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    const auto field = [this](std::string AdData::*member) {
        return adData ? NullableText(FromServer((*adData).*member)) : NullableText("");
    };
    return {
        {"{SOURCE_APP_ID}", metadata ? NullableText(metadata->StoreApplicationIdentifier()) : std::nullopt},
        {"{CAMPAIGN_ID}", field(&AdData::campaignId)},
        {"{CREATIVE_ID}", field(&AdData::creativeId)},
        {"{DEVICE_MODEL}", platform::Device::Current().model},
        {"{REGION}", Metadata::SystemLocaleProvider::RegionInfo()},
        {"{CREATIVE_NAME}", field(&AdData::creativeName)},
    };
}

} // namespace Halvern::CrossPromo

namespace Halvern::CrossPromo::Android {

// Extends the base map; without that call the shared macros would stay in the urls unfilled. When
// the service is absent, ZeroAdvertisingId stands in for the id.
OrderedMap<std::string, NullableText> TrackingEventsAndroid::BuildReplaceMap() const {
    OrderedMap<std::string, NullableText> map = TrackingEvents::BuildReplaceMap();
    const auto service = Core::GetService<CrossPromoService>();
    map[GaidKey] = service ? service->CachedAdvertisingId() : CrossPromoService::ZeroAdvertisingId;
    map[OsVersionKey] = platform::Device::Current().operatingSystem;
    return map;
}

} // namespace Halvern::CrossPromo::Android
