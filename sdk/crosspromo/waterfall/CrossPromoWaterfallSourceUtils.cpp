/*
 * Works out the store identity that is reported to the server and picks queues and assets out of
 * its reply. GetPlatformID is the base: the click targets and the fallback vendor id are derived
 * from it, so an emulated store shows up in those too. The lookups return pointers into the
 * caller's data, which must outlive them.
 */
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceUtils.h"

#include "base/text/Text.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/core/utility/Platform.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceConfigNode.h"

#include <fmt/format.h>

namespace Halvern::CrossPromo::WaterfallSource {

std::string CrossPromoWaterfallSourceUtils::GetPlatformID() {
    const platform::RunKind run = platform::Device::Current().runKind;
    const bool android = Platform::Current() == Platform::Android;
    // Emulation applies in the editor on any platform, but in a development build only on Android.
    // A missing config or node just skips it, and the real detection below follows.
    if (run == platform::RunKind::Editor || (run == platform::RunKind::Development && android)) {
        const auto config = Core::Config();
        const auto node = config ? config->GetConfigNode<CrossPromoWaterfallSourceConfigNode>(
                                       CrossPromoWaterfallSourceConfigNode::ConfigNodeKey)
                                 : nullptr;
        if (node && node->emulateTargetStore) {
            switch (node->emulatedTargetStore) {
            case EmulatedStore::GooglePlay:
                return "android";
            case EmulatedStore::AmazonApps:
                return "amazon";
            case EmulatedStore::SamsungGalaxy:
                return "samsung";
            }
            // The switch has no default, so a stored value outside the enum, such as 3, ends here
            // with ArgumentError.
            throw base::ArgumentError(fmt::format("Could not match store {}.", int(node->emulatedTargetStore)));
        }
    }
    if (Platform::Current() == Platform::iOS || Platform::Current() == Platform::tvOS)
        return "ios";
    // Of the Android stores only Amazon is recognised by its installer; "samsung" comes from
    // emulation alone.
    if (platform::Device::Current().installerId == AmazonAppStoreBundleId)
        return "amazon";
    return "android";
}

std::vector<std::string> CrossPromoWaterfallSourceUtils::GetSupportedClickTargets() {
    const bool ios = Platform::Current() == Platform::iOS;
    std::vector<std::string> targets{ios ? "ios" : "android"};
    // Avoids a repeat: plain Android gives android, web, while an Amazon install gives android,
    // amazon, web.
    if (const std::string id = GetPlatformID(); std::ranges::find(targets, id) == targets.end())
        targets.push_back(id);
    targets.emplace_back("web");
    return targets;
}

std::string CrossPromoWaterfallSourceUtils::GetAdUnitTypeString(AdUnit adUnit) {
    switch (adUnit) {
    case AdUnit::EmbeddedSquare:
        return "embedded";
    case AdUnit::Banner:
        return "banner";
    case AdUnit::Interstitial:
        return "interstitial";
    case AdUnit::Rewarded:
        return "rewarded";
    case AdUnit::InteractiveIcon:
        return "interactiveIcons";
    case AdUnit::MoreGames:
        break;
    }
    // More-games has no name of its own here, so GetQueueForAdUnit would look for a queue called
    // "unknown".
    return "unknown";
}

const CrossPromoQueue* CrossPromoWaterfallSourceUtils::GetQueueForAdUnit(const CrossPromoWaterfallResponse& response,
                                                                         AdUnit adUnit) {
    const std::string name = GetAdUnitTypeString(adUnit);
    for (const CrossPromoQueue& queue : response.queues) {
        if (queue.adUnit == name)
            return &queue;
    }
    return nullptr;
}

AssetPtr CrossPromoWaterfallSourceUtils::CreateFromQueueModel(const QueueAsset& model) {
    auto asset = std::make_shared<Asset>();
    asset->RemoteUri = model.url;
    // Filled by position, so this order has to follow AssetInfo's own.
    asset->AssetInfo = std::make_shared<AssetInfo>(AssetInfo{model.adUnitFormat, model.assetId, model.originalName,
                                                             model.size, model.isSplitScreen, model.isMoreGames});
    return asset;
}

const QueueAsset* CrossPromoWaterfallSourceUtils::GetFromAssets(const std::vector<QueueAsset>& assets,
                                                                const std::string& format) {
    for (const QueueAsset& asset : assets) {
        // Both sides are lowered, so "PNG" matches "png"; the first match wins.
        if (base::ToLower(asset.adUnitFormat) == base::ToLower(format))
            return &asset;
    }
    return nullptr;
}

std::string CrossPromoWaterfallSourceUtils::GetVendorBundleId() {
    // A known installer wins even over an emulated store. With none, emulating Amazon in the
    // editor gives the Amazon bundle id.
    if (const std::string& installer = platform::Device::Current().installerId; !installer.empty())
        return installer;
    const std::string id = GetPlatformID();
    if (id == "amazon")
        return AmazonAppStoreBundleId;
    if (id == "samsung")
        return SamsungGalaxyStoreBundleId;
    if (id == "ios")
        return AppleAppStoreBundleId;
    return GooglePlayStoreBundleId;
}

} // namespace Halvern::CrossPromo::WaterfallSource
