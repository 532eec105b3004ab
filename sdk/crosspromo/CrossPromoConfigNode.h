#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::CrossPromo {

enum class EmbeddedSquareBehaviourOnClick { DoNothing = 0, ShowNextVideo = 1, Hide = 2 };
enum class EditorEventBehaviour { SendSuccessEvents = 0, SendFailedEvents = 1, DoNotSendEvents = 2 };

/// The settings of one ad unit.
struct AdUnitConfiguration {
    static void Describe(base::TypeBuilder<AdUnitConfiguration>& type);

    std::string defaultPlacementIdentifier = "default"; ///< Used when a requested placement has no queue.
    int adsDownloadedInAdvance = 1;                     ///< How many queued apps have their creatives fetched early.
};

struct BannerAdUnitConfiguration : AdUnitConfiguration {};
struct InterstitialConfiguration : AdUnitConfiguration {};
struct RewardedConfiguration : AdUnitConfiguration {};
struct MoreGamesConfiguration : AdUnitConfiguration {};
struct InteractiveIconsConfiguration : AdUnitConfiguration {};

struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
    static void Describe(base::TypeBuilder<EmbeddedSquareAdUnitConfiguration>& type);
    EmbeddedSquareAdUnitConfiguration() { adsDownloadedInAdvance = 2; }

    EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;
    float nextVideoDelay = 0.5f; ///< Seconds.
};

/// The cross-promotion module's settings, under "CrossPromo".
class CrossPromoConfigNode : public ConfigNode {
public:
    static constexpr char ConfigNodeKey[] = "CrossPromo";
    static constexpr char OfflineQueueName[] = "offline";
    static constexpr char DefaultCrossPromoWaterfallSourceType[] =
        "Halvern.CrossPromo.WaterfallSource.CrossPromoWaterfallSource";
    static constexpr char VideoPauseJsCallString[] = "document.getElementById('main_video').pause();";

    static void Describe(base::TypeBuilder<CrossPromoConfigNode>& type);
    static std::string ConfigKey() { return ConfigNodeKey; }
    std::string Key() const override { return ConfigNodeKey; }
    bool Validate() override;

    std::string waterfallsSource = DefaultCrossPromoWaterfallSourceType; ///< The IWaterfallsSource to create.
    bool prepareQueuesOnInit = true;
    EmbeddedSquareAdUnitConfiguration embeddedSquareConfiguration;
    BannerAdUnitConfiguration bannerConfiguration;
    InterstitialConfiguration interstitialConfiguration;
    RewardedConfiguration rewardedConfiguration;
    MoreGamesConfiguration moreGamesConfiguration;
    InteractiveIconsConfiguration interactiveIconsConfiguration;
    std::string iosSchemaTranslationUrl; ///< Deprecated; nothing reads it.
    int maximumConcurrentDownloads = 3;  ///< Creative downloads at once.
    EditorEventBehaviour editorEventBehaviour = EditorEventBehaviour::SendSuccessEvents; ///< In the editor only.
    std::vector<std::string> additionalQueues; ///< Further queues to ask the source for.
};

} // namespace Halvern::CrossPromo
