/*
 * Turns a queued ad into the record that targets work with, and supplies its tracking addresses.
 * FromAdData copies the ad's fields and attaches a builder if one is registered; Clicks and
 * Impressions then ask that builder each time and use the copied lists only in its absence.
 */
#include "sdk/crosspromo/DisplayedAdInfo.h"

#include "base/text/Numbers.h"
#include "sdk/core/types/ReflectionUtility.h"

#include <fmt/ranges.h>

namespace Halvern::CrossPromo {

// The ad must not be null. Its values are copied at this moment, so a later change to the ad's
// fields does not reach them, while adData still points at the ad itself. The clicked, impressed
// and installed flags start false and schemaUri starts unset.
DisplayedAdInfo DisplayedAdInfo::FromAdData(const AdDataPtr& ad, const std::string& placement) {
    DisplayedAdInfo info;
    info.placementIdentifier = placement;
    info.creationId = ad->creationId;
    info.promotedAppId = ad->internalIdentifier;
    info.promotedAppName = ad->name;
    info.clickTrackingUrls = ad->ClickUrls();
    info.impressionTrackingUrls = ad->ImpressionUrls();
    info.trackingEvents = GetPlatformTrackingEventsInstance(ad);
    info.promotedMediaType = ad->mediaType;
    info.appStoreProductPageId = ad->appStoreProductPageId;
    info.alternativeClickUrl = ad->alternativeClickUrl;
    info.bundleId = ad->bundleId;
    info.vendorBundleId = ad->vendorBundleId;
    info.appStoreId = ad->appStoreId;
    info.useDefaultPage = ad->useDefaultPage;
    info.storeUrl = ad->storeUrl;
    info.webUrl = ad->webUrl;
    info.utmSource = ad->utmSource;
    // An ad may have no current content, hence the check before asking for the video. Without a
    // video asset the parameters stay unset, which differs from empty text.
    const ContentPtr content = ad->CurrentContent();
    if (content && content->VideoAsset())
        info.additionalAssetParams = ad->AdditionalAssetParams();
    info.isSplitAd = ad->IsSplit();
    info.isMoreGames = ad->IsMoreGames();
    info.adData = ad;
    return info;
}

std::shared_ptr<TrackingEvents> DisplayedAdInfo::GetPlatformTrackingEventsInstance(const AdDataPtr& adData) {
    for (const Type* type : ReflectionUtility::GetInheritingTypes<Halvern::CrossPromo::TrackingEvents>()) {
        // A type without a factory is skipped and the search goes on; the first one that has it
        // ends the loop, so with two builders the discovery order decides.
        if (const auto* factory = type->attributes.Find<TrackingEvents::Factory>())
            return factory->create(adData);
    }
    return nullptr;
}

std::vector<std::string> DisplayedAdInfo::Clicks() const {
    // The fallback depends on the builder being absent, not on its answer: an empty list from the
    // builder is returned as it is.
    return trackingEvents ? trackingEvents->Clicks() : clickTrackingUrls;
}

std::vector<std::string> DisplayedAdInfo::Impressions() const {
    return trackingEvents ? trackingEvents->Impressions() : impressionTrackingUrls;
}

std::string DisplayedAdInfo::ToString() const {
    std::string text;
    // Each entry ends with a comma and a space, the last one too. A placement "menu" gives
    // "placementIdentifier: menu, " and an unset value prints "(null)"; an empty list gives
    // "clickTrackingUrls [ ], ".
    const auto field = [&](const char* name, const NullableText& value) {
        text += fmt::format("{}: {}, ", name, value.value_or("(null)"));
    };
    const auto flag = [&](const char* name, bool value) { field(name, base::ToText(value)); };
    const auto list = [&](const char* name, const auto& values) {
        text += fmt::format("{} [ {}], ", name, fmt::join(values, ", "));
    };
    // The tracking builder and the queued ad are the module's own and not shown.
    field("placementIdentifier", placementIdentifier);
    field("creationId", creationId);
    field("promotedAppId", promotedAppId);
    field("promotedAppName", promotedAppName);
    list("clickTrackingUrls", clickTrackingUrls);
    list("impressionTrackingUrls", impressionTrackingUrls);
    field("promotedMediaType", promotedMediaType);
    field("appStoreProductPageId", appStoreProductPageId);
    field("alternativeClickUrl", alternativeClickUrl);
    field("bundleId", bundleId);
    field("vendorBundleId", vendorBundleId);
    field("appStoreId", appStoreId);
    flag("useDefaultPage", useDefaultPage);
    field("storeUrl", storeUrl);
    field("webUrl", webUrl);
    field("utmSource", utmSource);
    flag("alreadyClicked", alreadyClicked);
    flag("alreadyImpressed", alreadyImpressed);
    list("alreadyClickedSplit", *alreadyClickedSplit);
    field("additionalAssetParams", additionalAssetParams);
    field("schemaUri", schemaUri);
    flag("isInstalled", isInstalled);
    flag("isSplitAd", isSplitAd);
    flag("isMoreGames", isMoreGames);
    return text;
}

} // namespace Halvern::CrossPromo
