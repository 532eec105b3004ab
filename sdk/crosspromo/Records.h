#pragma once

#include "sdk/core/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

// What carries a promoted app from the server's reply to the screen.
namespace Halvern::CrossPromo {

enum class AdUnit {
    EmbeddedSquare = 0,
    Banner = 1,
    Interstitial = 2,
    Rewarded = 3,
    MoreGames = 4,
    InteractiveIcon = 5
};

/// The server's description of one creative file.
class AssetInfo {
public:
    static void Describe(base::TypeBuilder<AssetInfo>& type);

    std::string adUnitFormat; ///< The server's format name.
    std::string assetId;      ///< Sent as the tracking parameter "af_ad_id".
    std::string originalName; ///< The file's name as uploaded; sent as "af_ad".
    std::string size;
    bool isSplitScreen = false; ///< The page shows several apps at once.
    bool isMoreGames = false;   ///< The page is a more-games page.
};

/// One creative file. Shared by reference: whoever downloads it writes the path for every ad that holds it.
class Asset {
public:
    static void Describe(base::TypeBuilder<Asset>& type);

    NullableText LocalUri; ///< Full path of the downloaded file; none until downloaded.
    std::string RemoteUri; ///< Where it is downloaded from.
    std::shared_ptr<Halvern::CrossPromo::AssetInfo> AssetInfo;
};
using AssetPtr = std::shared_ptr<Asset>;

/// One creative set of a promoted app: a host page and a video, either of which may be missing.
class Content {
public:
    static constexpr char HtmlAssetKey[] = "Html";
    static constexpr char VideoAssetKey[] = "video";

    static void Describe(base::TypeBuilder<Content>& type);
    Content() = default;
    /// Keeps both keys, each possibly with an empty value.
    Content(AssetPtr htmlAsset, AssetPtr videoAsset);

    AssetPtr HtmlAsset() const;
    AssetPtr VideoAsset() const;
    bool IsSplitAd() const;
    bool IsMoreGames() const;
    /// Whether the creative can be shown at all: a split or more-games page needs no video.
    bool IsValid() const;
    OrderedMap<std::string, std::string> RemoteAssets() const;

    OrderedMap<std::string, AssetPtr> Assets;
};
using ContentPtr = std::shared_ptr<Content>;

/// One promoted app of one queue, as the queue source hands it to a controller.
struct WaterfallEntry {
    static void Describe(base::TypeBuilder<WaterfallEntry>& type);

    std::string internalId; ///< The promoted app's store package name.
    std::string targetPlacement;
    std::string hostAssetUrl; ///< Only used when contents holds none.
    OrderedMap<std::string, std::string> contentAssetsUrl;
    std::vector<ContentPtr> contents;
    std::string displayName;
    std::string creationId;
    std::string mediaType;
    std::string appStoreProductPageId;
    std::string appStoreId;
    std::string alternativeClickUrl;
    std::string bundleId;
    std::string vendorBundleId; ///< The package of the store app that sells it.
    bool useDefaultPage = false;
    std::string storeUrl;
    std::string webUrl;
    std::string utmSource;
    std::vector<std::string> impressionUrls;
    std::vector<std::string> clickUrls;
    AdUnit adUnit = AdUnit::EmbeddedSquare;
    std::string campaignId;
    std::string creativeId;
    std::string creativeName;
    bool ignoreWhitelist = false; ///< Show it even when the promoted app is installed.
};

/// How the advertising service should mix promotions with mediation, per queue.
class SelectorData {
public:
    static constexpr char InitialDefaultPattern[] = "mmmm";
    static constexpr char InitialPayerPattern[] = "mcm";

    static void Describe(base::TypeBuilder<SelectorData>& type);
    std::string ToString() const;

    std::string adUnit;
    std::string defaultPattern = InitialDefaultPattern;
    bool payerPatternOn = false;
    std::string payerPattern = InitialPayerPattern;
    bool ecpmOn = false;
    float ecpmThreshold = 0;
    int timeoutMs = 0;
    bool loopPayerPattern = false;
    bool persistData = true;
};

} // namespace Halvern::CrossPromo
