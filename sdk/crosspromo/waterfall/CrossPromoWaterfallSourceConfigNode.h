#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::CrossPromo::WaterfallSource {

/// The store that a debug build may pretend to be installed from.
enum class EmulatedStore { GooglePlay = 0, AmazonApps = 1, SamsungGalaxy = 2 };

/// How the queue client reaches the server, under "CrossPromoWaterfallSourceConfigNode".
class CrossPromoWaterfallSourceConfigNode : public ConfigNode {
public:
    static constexpr char ConfigNodeKey[] = "CrossPromoWaterfallSourceConfigNode";
    /// The publisher's server. Its address is a setting of the build, so it names no real host here.
    static constexpr char ProductionServerUrl[] = "https://promo.test";
    static constexpr char DefaultBannerHtmlContainer[] = "https://promo.test/templates/banner-container.html";
    static constexpr char QueueApiRoute[] = "/api/runtime/queue";
    static constexpr char MoreGamesApiRoute[] = "/api/runtime/MoreGamesQueue";
    static constexpr char SkAdNSignatureApiRoute[] = "api/get-skad-signature";
    static constexpr char WhitelistsApiRoute[] = "api/Whitelists/{productId}";

    static void Describe(base::TypeBuilder<CrossPromoWaterfallSourceConfigNode>& type);
    std::string Key() const override { return ConfigNodeKey; }

    /// The production address, or the custom one; only its scheme, host, port and query count.
    std::string ServiceUrl() const;
    std::string MoreGamesServiceUrl() const { return ServiceUrl(); }
    /// The unit names to ask for, in the server's spelling.
    std::vector<std::string> GetSupportedAdUnits() const;

    bool useProductionServer = true;
    std::string customServerUrl;
    bool queryForBanners = true;
    bool queryForEmbeddedSquare = true;
    bool queryForInterstitials = true;
    bool queryForRewarded = true;
    bool queryForMoreGames = false;
    bool queryForInteractiveIcons = true;
    bool useDifferentAppIdInEditor = false;                          ///< In the editor only.
    std::string applicationIdentifier;                               ///< In the editor only.
    std::string editorIdfa = "11122233-0000-0000-0000-000000000000"; ///< In the editor only.
    std::string bannerHtmlContainer = DefaultBannerHtmlContainer;    ///< The page that hosts banners and icons.
    bool emulateTargetStore = false;
    EmulatedStore emulatedTargetStore = EmulatedStore::GooglePlay;
};

} // namespace Halvern::CrossPromo::WaterfallSource
