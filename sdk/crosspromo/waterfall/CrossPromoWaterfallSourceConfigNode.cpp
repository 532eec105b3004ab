/*
 * Holds the build's settings for the cross-promotion server and turns them into two answers: which
 * address to contact and which ad units to ask for. Describe ties the settings to text names by
 * member pointer. The two getters compute from the current field values on every call, so a
 * changed field shows in the next answer.
 */
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceConfigNode.h"

#include "base/types/TypeBuilder.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::CrossPromo::WaterfallSource {

void CrossPromoWaterfallSourceConfigNode::Describe(base::TypeBuilder<CrossPromoWaterfallSourceConfigNode>& type) {
    using Node = CrossPromoWaterfallSourceConfigNode;
    type.Base<ConfigNode>()
        .Field("useProductionServer", &Node::useProductionServer)
        .Field("customServerUrl", &Node::customServerUrl)
        .Field("queryForBanners", &Node::queryForBanners)
        .Field("queryForEmbeddedSquare", &Node::queryForEmbeddedSquare)
        .Field("queryForInterstitials", &Node::queryForInterstitials)
        .Field("queryForRewarded", &Node::queryForRewarded)
        .Field("queryForMoreGames", &Node::queryForMoreGames)
        .Field("queryForInteractiveIcons", &Node::queryForInteractiveIcons)
        .Field("useDifferentAppIdInEditor", &Node::useDifferentAppIdInEditor)
        .Field("applicationIdentifier", &Node::applicationIdentifier)
        .Field("editorIdfa", &Node::editorIdfa)
        .Field("bannerHtmlContainer", &Node::bannerHtmlContainer)
        .Field("emulateTargetStore", &Node::emulateTargetStore)
        .Field("emulatedTargetStore", &Node::emulatedTargetStore);
}

std::string CrossPromoWaterfallSourceConfigNode::ServiceUrl() const {
    if (useProductionServer)
        return ProductionServerUrl;
    // Reached only with useProductionServer off, so a custom address has no effect while that flag
    // is on. With the flag off and no custom address, the result is still the production address,
    // after a warning.
    if (!customServerUrl.empty())
        return customServerUrl;
    Log::Warning("Custom server url is empty. Will use production server url instead.");
    return ProductionServerUrl;
}

std::vector<std::string> CrossPromoWaterfallSourceConfigNode::GetSupportedAdUnits() const {
    std::vector<std::string> units;
    // The texts equal those of GetAdUnitTypeString, which GetQueueForAdUnit compares exactly with
    // queue names. The defaults give all five in this order; with only banners and rewarded on,
    // the result is banner, rewarded.
    const std::pair<bool, const char*> flags[] = {{queryForBanners, "banner"},
                                                  {queryForEmbeddedSquare, "embedded"},
                                                  {queryForRewarded, "rewarded"},
                                                  {queryForInterstitials, "interstitial"},
                                                  {queryForInteractiveIcons, "interactiveIcons"}};
    for (const auto& [enabled, name] : flags) {
        if (enabled)
            units.emplace_back(name);
    }
    return units;
}

} // namespace Halvern::CrossPromo::WaterfallSource
