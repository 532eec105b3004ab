#pragma once

#include "base/types/TypeBuilder.h"
#include "sdk/core/services/CoreService.h"
#include "sdk/crosspromo/AdUnitControllerBase.h"
#include "sdk/crosspromo/AssetsDownloadManager.h"
#include "sdk/crosspromo/ICrossPromoService.h"

namespace Halvern::CrossPromo {

/// The cross-promotion module: one controller per ad unit, the source of their queues, the installed-app filter, the
/// click and impression targets and the creative downloads. It tells whether a promotion is ready, hands it out, and
/// routes every impression and click of a shown ad through the targets.
class CrossPromoService : public ServiceObject, public ICrossPromoService, public IAdUnitControllerHost {
public:
    static constexpr char ZeroAdvertisingId[] = "00000000-0000-0000-0000-000000000000";

    CrossPromoService();
    ~CrossPromoService() override;

    /// Stays uninitialised, with an error line, when the configuration or the queue source is unusable.
    void Initialize() override;
    /// Also stops a queue source whose service never finished starting.
    void Deinitialize() override;

    bool IsAdAvailable(AdUnit adUnit) override;
    bool IsAdAvailable(AdUnit adUnit, const std::string& placement) override;
    std::shared_ptr<IAd> GetAd(AdUnit adUnit) override;
    std::shared_ptr<IAd> GetAd(AdUnit adUnit, const std::string& placement) override;

    /// The unit of an ad class, from its registration. Throws ArgumentError for any other class.
    static AdUnit ConvertTypeToAdUnit(const Type& type);
    template <class T>
    bool IsAdAvailable() {
        return IsAdAvailable(ConvertTypeToAdUnit(base::TypeOf<T>()));
    }
    template <class T>
    bool IsAdAvailable(const std::string& placement) {
        return !placement.empty() && IsAdAvailable(ConvertTypeToAdUnit(base::TypeOf<T>()), placement);
    }
    /// None when nothing is ready or the ad is of another class.
    template <class T>
    std::shared_ptr<T> GetAd() {
        return std::dynamic_pointer_cast<T>(GetAd(ConvertTypeToAdUnit(base::TypeOf<T>())));
    }
    template <class T>
    std::shared_ptr<T> GetAd(const std::string& placement) {
        return std::dynamic_pointer_cast<T>(GetAd(ConvertTypeToAdUnit(base::TypeOf<T>()), placement));
    }
    /// Each entry asked for separately, and none where nothing was ready.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAdsInBulk(int count) {
        std::vector<std::shared_ptr<T>> ads;
        for (int i = 0; i < count; ++i)
            ads.push_back(GetAd<T>());
        return ads;
    }
    bool IsFullscreenAdCurrentlyDisplayed() override;
    void PrepareQueues() override;
    bool IsAppOffline() const override;

    /// Asks the advertising-id service; what it last said when it cannot tell.
    Task<std::string> GetAdvertisingId();
    /// After consent to the advertising id is withdrawn, so that tracking addresses no longer carry it.
    void ForgetAdvertisingId() { cachedAdvertisingId = ZeroAdvertisingId; }
    Task<std::shared_ptr<SelectorData>> GetPatternSelectorDataAsync(AdUnit adUnit, base::CancellationToken token,
                                                                    std::optional<double> timeoutSeconds = {});
    Task<std::shared_ptr<SelectorData>> GetPatternSelectorDataAsync(AdUnit adUnit, std::string queueName,
                                                                    base::CancellationToken token,
                                                                    std::optional<double> timeoutSeconds = {});

    bool CanShowAd(const AdFilterArgs& args);
    bool CanShowAd(const AdData& ad) override;
    /// Tries the click targets, highest priority first, until one handles the click. Each gets a copy of the record.
    Task<bool> ExecuteClickAsync(AdUnit adUnit, AdInfoPtr info);
    /// One app of a split creative, with that app's own tracking addresses.
    Task<bool> ExecuteClickAsync(AdUnit adUnit, AdInfoPtr adInfo, std::string appId,
                                 std::vector<std::string> eventEndpoints);
    /// Optionally advances the placement's queue, then reports the impression. Never fails.
    Task<> ExecuteImpression(AdUnit adUnit, AdInfoPtr info, bool doAdvanceQueue);
    Task<> ExecuteImpression(AdInfoPtr adInfo, std::vector<std::string> impressionEndpoints, bool processUrls = true);

    /// Throws ArgumentError for a value outside the six units.
    IAdUnitController& GetAdUnitController(AdUnit adUnit) const;
    const AdUnitConfiguration* GetAdUnitConfiguration(AdUnit adUnit) const override;

    IWaterfallsSource* WaterfallsSource() const { return waterfallsSource.get(); }
    IAdFilter* AdFilter() const { return adFilter.get(); }
    const std::string& CachedAdvertisingId() const { return cachedAdvertisingId; }
    Halvern::CrossPromo::AssetsDownloadManager& AssetsDownloadManager() override { return *assetsDownloadManager; }
    const std::vector<std::shared_ptr<IImpressionTarget>>& ImpressionTargets() const { return impressionTargets; }
    const std::vector<std::shared_ptr<IClickTarget>>& ClickTargets() const { return clickTargets; }

private:
    std::vector<IAdUnitController*> Controllers() const;

    std::shared_ptr<CrossPromoConfigNode> configNode;
    std::shared_ptr<IAdUnitController> embeddedSquareController;
    std::shared_ptr<IAdUnitController> interstitialController;
    std::shared_ptr<IAdUnitController> bannerController;
    std::shared_ptr<IAdUnitController> rewardedController;
    std::shared_ptr<IAdUnitController> moreGamesController;
    std::shared_ptr<IAdUnitController> interactiveIconsController;
    std::shared_ptr<IWaterfallsSource> waterfallsSource;
    std::shared_ptr<IAdFilter> adFilter;
    std::unique_ptr<Halvern::CrossPromo::AssetsDownloadManager> assetsDownloadManager;
    std::string cachedAdvertisingId = ZeroAdvertisingId;
    std::vector<std::shared_ptr<IImpressionTarget>> impressionTargets; ///< Highest priority first.
    std::vector<std::shared_ptr<IClickTarget>> clickTargets;           ///< Highest first; ties in discovery order.
    bool areQueuesPrepared = false;
};

} // namespace Halvern::CrossPromo
