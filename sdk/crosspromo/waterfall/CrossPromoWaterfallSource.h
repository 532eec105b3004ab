/*
 * Declares the waterfall source that supplies ad controllers with entries, the asset format names
 * it recognises and the state it carries between requests. Initialize has to come first, as it
 * supplies the configuration, the controller lookup and the more-games source that other calls
 * depend on. PrepareQueueByName then requests further queues, and GetPatternSelectorDataAsync
 * waits for a queue's reply. Deinitialize clears the lookup and the configuration, so replies that
 * come later are no longer handed out.
 */
#pragma once

#include "sdk/crosspromo/waterfall/ApiRecords.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceConfigNode.h"
#include "sdk/crosspromo/waterfall/MoreGamesWaterfallSource.h"
#include "sdk/services/consent/IConsentService.h"

namespace Halvern::CrossPromo::WaterfallSource {

/// The client of the cross-promotion server. It waits for the player's answer on the advertising id, asks for the
/// queues of promoted apps per ad unit and hands each unit's entries to its controller. The "offline" queue's reply is
/// kept on disk for a start without connection.
class CrossPromoWaterfallSource : public base::Tracked, public IWaterfallsSource, public IMoreGamesWaterfallSource {
public:
    static constexpr char LogPreamble[] = "[CPWaterfallSource]";
    // Used as the utmSource of an entry whose store target leaves it empty.
    static constexpr char DefaultUtm[] = "quenmark_crosspromo";

    // This and the names below are compared for exact equality with an asset's adUnitFormat, so
    // they must match what the server sends, letter case included.
    static constexpr char EmbeddedVideoFormat[] = "hdEmbeddedFormat";
    static constexpr char HdBannerFormat[] = "hdBannerFormat";
    static constexpr char SdBannerFormat[] = "sdBannerFormat";
    static constexpr char HtmlInterstitialFormat[] = "htmlInterstitialFormat";
    static constexpr char VideoInterstitialFormat[] = "videoInterstitialFormat";
    static constexpr char HtmlInterstitialFormatLandscape[] = "htmlInterstitialFormatLandscape";
    static constexpr char VideoInterstitialFormatLandscape[] = "videoInterstitialFormatLandscape";
    static constexpr char HtmlRewardedFormat[] = "htmlRewardedFormat";
    static constexpr char VideoRewardedFormat[] = "videoRewardedFormat";
    static constexpr char HtmlRewardedFormatLandscape[] = "htmlRewardedFormatLandscape";
    static constexpr char VideoRewardedFormatLandscape[] = "videoRewardedFormatLandscape";
    static constexpr char GifInteractiveIconsFormat[] = "gifInteractiveIconFormat";
    static constexpr char BigInteractiveIconsFormat[] = "bigInteractiveIconsFormat";
    static constexpr char SmallInteractiveIconsFormat[] = "smallInteractiveIconsFormat";

    /// The file that keeps a queue's last reply.
    static std::string CachedResponseFile(const std::string& queueName);
    /// The last reply text of each queue, for the whole process.
    static OrderedMap<std::string, NullableText>& CachedWaterfallsResponsesDict();

    // Turns true when a reply has been processed, not when Initialize returns.
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(ControllerLookup getAdController) override;
    void PrepareQueueByName(const std::string& queueName, bool cache) override;
    void Deinitialize() override;
    Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(std::string promotedAppId, AdUnit adUnit,
                                                                     std::uint16_t fidelityType) override;
    Task<std::shared_ptr<SelectorData>> GetPatternSelectorDataAsync(AdUnit adUnit, std::string queueName,
                                                                    base::CancellationToken token,
                                                                    std::optional<double> timeoutSeconds) override;
    void AttachMoreGamesController(std::shared_ptr<IMoreGamesController> controller) override;

    /// Where the more-games page comes from; none before Initialize.
    MoreGamesWaterfallSource* MoreGamesSource() const { return moreGamesWaterfallSource.get(); }

private:
    void ProcessConsentStatus(Privacy::ConsentStatus status);
    void OnConsentChanged(Privacy::ConsentType type);
    Privacy::ConsentStatus AdvertisingIdConsent() const;
    Task<> GetIdfaAndRequestAds();
    void QueryServiceForAds();
    std::optional<CrossPromoWaterfallQuery> GetQuery(const std::string& queueName) const;
    Task<> QueryForAdUnitsQueue(std::optional<CrossPromoWaterfallQuery> payload, bool cache);
    void ProcessQueueResponse(const std::string& queueName,
                              const std::shared_ptr<CrossPromoWaterfallResponse>& response);
    void ProcessResponse(const CrossPromoQueue& queue, AdUnit unit, const std::string& campaignId,
                         const std::string& queueName);
    std::optional<WaterfallEntry> ConvertToWaterfallEntry(const QueueItem* item, AdUnit unit,
                                                          const std::string& campaignId, const std::string& queueName);
    // Besides returning the contents, sets creationId on entry when the unit is a banner.
    std::vector<ContentPtr> BuildContents(const QueueItem& item, AdUnit unit, WaterfallEntry& entry);

    // Empty before Initialize and after Deinitialize, so it is tested before each lookup.
    ControllerLookup GetAdController;
    // Null before Initialize and after Deinitialize; GetQuery then yields no payload.
    std::shared_ptr<CrossPromoWaterfallSourceConfigNode> configNode;
    // Goes into each query as it stands, and keeps this value until an id has been fetched.
    std::string idfa = "00000000-0000-0000-0000-000000000000";
    std::string idfv;
    std::string appId;
    Privacy::ConsentStatus lastConsentStatus = Privacy::ConsentStatus::Unknown;
    // Makes the first status count even when it equals lastConsentStatus, which itself starts as
    // Unknown.
    bool isFirstConsentCallback = true;
    std::shared_ptr<MoreGamesWaterfallSource> moreGamesWaterfallSource;
    // Parsed replies by queue name. A null value still counts as an answer: its key alone ends the
    // wait for selector data.
    OrderedMap<std::string, std::shared_ptr<CrossPromoWaterfallResponse>> lastResponses;
    bool isInitialized = false;
};

} // namespace Halvern::CrossPromo::WaterfallSource
