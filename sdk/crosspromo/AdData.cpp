#include "sdk/crosspromo/AdData.h"

#include "engine/http/Http.h"

namespace Halvern::CrossPromo {
namespace {

NullableText Remote(const AssetPtr& asset) {
    return asset ? NullableText(asset->RemoteUri) : std::nullopt;
}

NullableText Local(const AssetPtr& asset) {
    return asset ? asset->LocalUri : std::nullopt;
}

bool Ready(const AssetPtr& asset) {
    return !asset || asset->RemoteUri.empty() || !asset->LocalUri.value_or("").empty();
}

} // namespace

std::shared_ptr<AdData> AdData::FromWaterfallEntry(const WaterfallEntry& entry) {
    auto ad = std::make_shared<AdData>();
    ad->internalIdentifier = entry.internalId;
    ad->name = entry.displayName;
    ad->impressionUrlsRaw = entry.impressionUrls;
    ad->clickUrlsRaw = entry.clickUrls;
    ad->creationId = entry.creationId;
    ad->mediaType = entry.mediaType;
    ad->appStoreProductPageId = entry.appStoreProductPageId;
    ad->alternativeClickUrl = entry.alternativeClickUrl;
    ad->bundleId = entry.bundleId;
    ad->appStoreId = entry.appStoreId;
    ad->useDefaultPage = entry.useDefaultPage;
    ad->storeUrl = entry.storeUrl;
    ad->webUrl = entry.webUrl;
    ad->utmSource = entry.utmSource;
    ad->vendorBundleId = entry.vendorBundleId;
    ad->contents = entry.contents;
    ad->creativeId = entry.creativeId;
    ad->campaignId = entry.campaignId;
    ad->creativeName = entry.creativeName;
    ad->ignoreWhitelist = entry.ignoreWhitelist;
    if (!ad->CurrentContent() && !entry.contentAssetsUrl.IsEmpty()) {
        auto html = std::make_shared<Asset>();
        html->RemoteUri = entry.hostAssetUrl;
        AssetPtr video;
        if (const std::string* address = entry.contentAssetsUrl.Find(Content::VideoAssetKey)) {
            video = std::make_shared<Asset>();
            video->RemoteUri = *address;
        }
        ad->contents = {std::make_shared<Content>(html, video)};
    }
    if (ad->vendorBundleId.empty())
        ad->vendorBundleId = "com.android.vending";
    return ad;
}

void AdData::RotateContent() {
    if (!contents.empty())
        ContentIndex = (ContentIndex + 1) % int(contents.size());
}

ContentPtr AdData::CurrentContent() const {
    if (ContentIndex < 0 || ContentIndex >= int(contents.size()))
        return nullptr;
    return contents[ContentIndex];
}

NullableText AdData::remoteHostAssetUrl() const {
    const ContentPtr content = CurrentContent();
    return content ? Remote(content->HtmlAsset()) : std::nullopt;
}

NullableText AdData::localHostAssetUrl() const {
    const ContentPtr content = CurrentContent();
    return content ? Local(content->HtmlAsset()) : std::nullopt;
}

NullableText AdData::remoteContentAssetUrl() const {
    const ContentPtr content = CurrentContent();
    return content ? Remote(content->VideoAsset()) : std::nullopt;
}

NullableText AdData::localContentAssetUrl() const {
    const ContentPtr content = CurrentContent();
    return content ? Local(content->VideoAsset()) : std::nullopt;
}

bool AdData::HostAssetReady() const {
    const ContentPtr content = CurrentContent();
    return !content || Ready(content->HtmlAsset());
}

bool AdData::ContentAssetReady() const {
    const ContentPtr content = CurrentContent();
    return !content || Ready(content->VideoAsset());
}

bool AdData::IsSplit() const {
    const ContentPtr content = CurrentContent();
    return content && content->IsSplitAd();
}

bool AdData::IsMoreGames() const {
    const ContentPtr content = CurrentContent();
    return content && content->IsMoreGames();
}

std::string AdData::AdditionalAssetParams() const {
    const ContentPtr content = CurrentContent();
    const AssetPtr video = content ? content->VideoAsset() : nullptr;
    if (!video || !video->AssetInfo)
        return {};
    // Both come from the server: escaped, neither can add a parameter of its own.
    return std::string("&") + AssetIdParam + "=" + engine::Http::EscapeData(video->AssetInfo->assetId) + "&" +
           AssetUnitFormatParam + "=" + engine::Http::EscapeData(video->AssetInfo->originalName);
}

std::vector<std::string> AdData::WithAssetParams(const std::vector<std::string>& raw) const {
    const std::string params = AdditionalAssetParams();
    if (params.empty())
        return raw;
    std::vector<std::string> urls;
    for (const std::string& url : raw)
        urls.push_back(url + params);
    return urls;
}

std::vector<std::string> AdData::ClickUrls() const {
    return WithAssetParams(clickUrlsRaw);
}

std::vector<std::string> AdData::ImpressionUrls() const {
    return WithAssetParams(impressionUrlsRaw);
}

} // namespace Halvern::CrossPromo
