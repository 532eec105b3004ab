/*
 * Registers the names and members of the cross-promotion settings with the type system and fills
 * in a missing waterfall source. Each Describe hands its builder pairs of field name and member
 * pointer, and a derived type names its parent through Base to include the inherited fields.
 */
#include "sdk/crosspromo/CrossPromoConfigNode.h"

#include "base/types/TypeBuilder.h"

namespace Halvern::CrossPromo {

// Units such as BannerAdUnitConfiguration add no fields and have no Describe of their own, so a
// setting added here concerns them too.
void AdUnitConfiguration::Describe(base::TypeBuilder<AdUnitConfiguration>& type) {
    type.Field("defaultPlacementIdentifier", &AdUnitConfiguration::defaultPlacementIdentifier)
        .Field("adsDownloadedInAdvance", &AdUnitConfiguration::adsDownloadedInAdvance);
}

void EmbeddedSquareAdUnitConfiguration::Describe(base::TypeBuilder<EmbeddedSquareAdUnitConfiguration>& type) {
    using Self = EmbeddedSquareAdUnitConfiguration;
    type.Base<AdUnitConfiguration>()
        .Field("behaviourOnClick", &Self::behaviourOnClick)
        .Field("nextVideoDelay", &Self::nextVideoDelay);
}

void CrossPromoConfigNode::Describe(base::TypeBuilder<CrossPromoConfigNode>& type) {
    using Node = CrossPromoConfigNode;
    type.Base<ConfigNode>()
        .Field("waterfallsSource", &Node::waterfallsSource)
        .Field("prepareQueuesOnInit", &Node::prepareQueuesOnInit)
        .Field("embeddedSquareConfiguration", &Node::embeddedSquareConfiguration)
        .Field("bannerConfiguration", &Node::bannerConfiguration)
        .Field("interstitialConfiguration", &Node::interstitialConfiguration)
        .Field("rewardedConfiguration", &Node::rewardedConfiguration)
        .Field("moreGamesConfiguration", &Node::moreGamesConfiguration)
        .Field("interactiveIconsConfiguration", &Node::interactiveIconsConfiguration)
        .Field("iosSchemaTranslationUrl", &Node::iosSchemaTranslationUrl)
        .Field("maximumConcurrentDownloads", &Node::maximumConcurrentDownloads)
        .Field("editorEventBehaviour", &Node::editorEventBehaviour)
        .Field("additionalQueues", &Node::additionalQueues);
}

// True means that the node was changed. An empty waterfallsSource gets the default type name and
// gives true; a name already set is kept and gives false, whether or not such a type exists.
bool CrossPromoConfigNode::Validate() {
    if (!waterfallsSource.empty())
        return false;
    waterfallsSource = DefaultCrossPromoWaterfallSourceType;
    return true;
}

} // namespace Halvern::CrossPromo
