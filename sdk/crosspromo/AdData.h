#pragma once

#include "sdk/crosspromo/Records.h"

namespace Halvern::CrossPromo {

/// One queued promoted app. Shared by the queue, the download manager and the ads shown for it.
class AdData {
public:
    static constexpr char AssetIdParam[] = "af_ad_id";
    static constexpr char AssetUnitFormatParam[] = "af_ad";

    static std::shared_ptr<AdData> FromWaterfallEntry(const WaterfallEntry& entry);

    /// Moves on to the next creative set, round.
    void RotateContent();

    ContentPtr CurrentContent() const;
    NullableText remoteHostAssetUrl() const;
    NullableText localHostAssetUrl() const;
    NullableText remoteContentAssetUrl() const;
    NullableText localContentAssetUrl() const;
    /// Nothing to download, or downloaded.
    bool HostAssetReady() const;
    bool ContentAssetReady() const;
    bool IsSplit() const;
    bool IsMoreGames() const;
    /// "&af_ad_id=...&af_ad=..." for the current video, or empty.
    std::string AdditionalAssetParams() const;
    std::vector<std::string> ClickUrls() const;
    std::vector<std::string> ImpressionUrls() const;

    std::string internalIdentifier;
    std::string name;
    std::vector<ContentPtr> contents;
    int ContentIndex = 0; ///< The creative set shown now.
    std::string creationId;
    std::string mediaType;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;
    std::string bundleId;
    std::string vendorBundleId;
    std::string appStoreId;
    bool useDefaultPage = false;
    std::string storeUrl;
    std::string webUrl;
    std::string utmSource;
    std::string campaignId;
    std::string creativeId;
    std::string creativeName;
    bool ignoreWhitelist = false;
    std::vector<std::string> impressionUrlsRaw;
    std::vector<std::string> clickUrlsRaw;

private:
    std::vector<std::string> WithAssetParams(const std::vector<std::string>& raw) const;
};
using AdDataPtr = std::shared_ptr<AdData>;

} // namespace Halvern::CrossPromo
