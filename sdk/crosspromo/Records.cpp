/*
 * Describes the promotion records to the type builder and answers questions about a creative set.
 * Each Describe pairs a field name with a member. The questions about a Content all go through
 * HtmlAsset and VideoAsset, which give null both for a missing key and for an empty value, so the
 * callers need only one check. SelectorData can also write itself as a short text that leaves out
 * patterns still at their initial value.
 */
#include "sdk/crosspromo/Records.h"

#include "base/types/TypeBuilder.h"

#include <fmt/format.h>

namespace Halvern::CrossPromo {

void AssetInfo::Describe(base::TypeBuilder<AssetInfo>& type) {
    type.Field("adUnitFormat", &AssetInfo::adUnitFormat)
        .Field("assetId", &AssetInfo::assetId)
        .Field("originalName", &AssetInfo::originalName)
        .Field("size", &AssetInfo::size)
        .Field("isSplitScreen", &AssetInfo::isSplitScreen)
        .Field("isMoreGames", &AssetInfo::isMoreGames);
}

void Asset::Describe(base::TypeBuilder<Asset>& type) {
    type.Field("LocalUri", &Asset::LocalUri)
        .Field("RemoteUri", &Asset::RemoteUri)
        .Field("AssetInfo", &Asset::AssetInfo);
}

void Content::Describe(base::TypeBuilder<Content>& type) {
    type.Field("Assets", &Content::Assets);
}

// A member added to the record stays undescribed until it gets its own Field line here.
void WaterfallEntry::Describe(base::TypeBuilder<WaterfallEntry>& type) {
    using T = WaterfallEntry;
    type.Field("internalId", &T::internalId)
        .Field("targetPlacement", &T::targetPlacement)
        .Field("hostAssetUrl", &T::hostAssetUrl)
        .Field("contentAssetsUrl", &T::contentAssetsUrl)
        .Field("contents", &T::contents)
        .Field("displayName", &T::displayName)
        .Field("creationId", &T::creationId)
        .Field("mediaType", &T::mediaType)
        .Field("appStoreProductPageId", &T::appStoreProductPageId)
        .Field("appStoreId", &T::appStoreId)
        .Field("alternativeClickUrl", &T::alternativeClickUrl)
        .Field("bundleId", &T::bundleId)
        .Field("vendorBundleId", &T::vendorBundleId)
        .Field("useDefaultPage", &T::useDefaultPage)
        .Field("storeUrl", &T::storeUrl)
        .Field("webUrl", &T::webUrl)
        .Field("utmSource", &T::utmSource)
        .Field("impressionUrls", &T::impressionUrls)
        .Field("clickUrls", &T::clickUrls)
        .Field("adUnit", &T::adUnit)
        .Field("campaignId", &T::campaignId)
        .Field("creativeId", &T::creativeId)
        .Field("creativeName", &T::creativeName)
        .Field("ignoreWhitelist", &T::ignoreWhitelist);
}

// Both keys are stored even for null pointers, so Assets is not empty afterwards and IsValid has
// to look at the values.
Content::Content(AssetPtr htmlAsset, AssetPtr videoAsset) {
    Assets[HtmlAssetKey] = std::move(htmlAsset);
    Assets[VideoAssetKey] = std::move(videoAsset);
}

AssetPtr Content::HtmlAsset() const {
    const AssetPtr* found = Assets.Find(HtmlAssetKey);
    return found ? *found : nullptr;
}

AssetPtr Content::VideoAsset() const {
    const AssetPtr* found = Assets.Find(VideoAssetKey);
    return found ? *found : nullptr;
}

// A page without an AssetInfo counts as an ordinary one, not as an error.
bool Content::IsSplitAd() const {
    const AssetPtr html = HtmlAsset();
    return html && html->AssetInfo && html->AssetInfo->isSplitScreen;
}

bool Content::IsMoreGames() const {
    const AssetPtr html = HtmlAsset();
    return html && html->AssetInfo && html->AssetInfo->isMoreGames;
}

bool Content::IsValid() const {
    if (Assets.IsEmpty())
        return false;
    const AssetPtr html = HtmlAsset();
    const AssetPtr video = VideoAsset();
    // A split or more-games page with an address is enough by itself, so this comes before the
    // video is required.
    if (html && !html->RemoteUri.empty() && (IsSplitAd() || IsMoreGames()))
        return true;
    if (!video || video->RemoteUri.empty())
        return false;
    // The video has an address by now. A missing page is accepted, but a page that is present
    // without an address makes the set invalid: a video alone passes, the same video beside such a
    // page does not.
    return !(html && html->RemoteUri.empty());
}

// Keeps each key and its order, with an empty string for a null asset. A Content built from no
// page and a video gives "Html" with an empty string and "video" with its address.
OrderedMap<std::string, std::string> Content::RemoteAssets() const {
    OrderedMap<std::string, std::string> remote;
    for (const auto& [key, asset] : Assets)
        remote[key] = asset ? asset->RemoteUri : std::string();
    return remote;
}

void SelectorData::Describe(base::TypeBuilder<SelectorData>& type) {
    type.Field("adUnit", &SelectorData::adUnit)
        .Field("defaultPattern", &SelectorData::defaultPattern)
        .Field("payerPatternOn", &SelectorData::payerPatternOn)
        .Field("payerPattern", &SelectorData::payerPattern)
        .Field("ecpmOn", &SelectorData::ecpmOn)
        .Field("ecpmThreshold", &SelectorData::ecpmThreshold)
        .Field("timeoutMs", &SelectorData::timeoutMs)
        .Field("loopPayerPattern", &SelectorData::loopPayerPattern)
        .Field("persistData", &SelectorData::persistData);
}

// Each part ends in a comma and a space, the last included. An untouched object gives "Timeout: 0,
// "; with ecpmOn, a threshold of 2.5 and a timeout of 300 it gives "eCPM: 2.5, Timeout: 300, ".
std::string SelectorData::ToString() const {
    std::string text;
    if (defaultPattern != InitialDefaultPattern)
        text += "D: " + defaultPattern + ", ";
    // Depends on the pattern's text alone; payerPatternOn plays no part.
    if (payerPattern != InitialPayerPattern)
        text += "Payer: " + payerPattern + ", ";
    if (ecpmOn)
        text += fmt::format("eCPM: {}, ", ecpmThreshold);
    return text + fmt::format("Timeout: {}, ", timeoutMs);
}

} // namespace Halvern::CrossPromo
