#pragma once

#include "sdk/crosspromo/moregames/MoreGames.h"

namespace Halvern::CrossPromo {

class CrossPromoService;

/// The unit of the more-games page. It gets the page's address and the records of its apps from the queue client,
/// downloads the page at each show, hands it to the web-view plug-in with the list of apps already installed, and
/// runs the clicks and impressions that the page reports, each app's impression once.
class MoreGamesController : public base::Tracked,
                            public IAdUnitController,
                            public IMoreGamesController,
                            public IFullscreenAdController {
public:
    static constexpr char WhitelistKey[] = "$whitelist_0$";
    static constexpr char LogPreamble[] = "[MoreGamesController] ";
    /// Texts that a page may hold; nothing here fills them.
    static constexpr char LowPowerModeEnabledKey[] = "$is_low_battery_mode$";
    static constexpr char FullScreenHideTemplate[] = "CrossPromoFullScreenHide";
    /// A page that takes longer to download fails the show.
    static constexpr double DownloadTimeoutSeconds = 5;

    /// That of the running service, or none.
    static Ref<MoreGamesController> Current();
    /// An event of the page, as the web-view plug-in reports it. Without a running controller it is dropped.
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

    bool IsAvailable() const override { return !contentUrl.empty(); }
    void Initialize() override;
    void Deinitialize() override;
    /// The ad of the page, the same one until it is destroyed; none without page data. The placement is not used.
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    void SetWaterfallsData(const std::vector<WaterfallEntry>&) override {}
    bool IsAdAvailableForPlacement(const std::string&) override { return IsAvailable(); }
    void AdvanceQueue(const std::string&) override {}
    void SetMoreGamesData(const std::string& contentUrl, const OrderedMap<std::string, AdInfoPtr>& adInfos) override;
    void SetClickTarget(std::shared_ptr<IClickTarget> target) override { clickTarget = std::move(target); }
    bool IsCurrentlyDisplayingFullscreenAd() const override { return isCurrentlyDisplayingFullscreenAd; }

    bool IsDownloaded() const { return !hostHtmlLocalPath.empty(); }
    /// Downloads the page and opens it; a second call while it is open or downloading only warns.
    Task<> ShowMoreGames();
    /// The installed apps among the page's, as the page's whitelist text: "a, b".
    std::string CheckLocalFilter();
    static AdFilterArgs GetArgsFromString(const std::string& id);

private:
    void OnShown(bool success);
    void OnHidden(bool isTemporaryHide);
    void OnClick(const std::string& data);
    void OnImpression(const std::string& data);
    Task<> HandleClick(std::string productId);
    void HandleImpression(const std::vector<std::string>& ids);

    std::string contentUrl;
    bool isCurrentlyDisplayingFullscreenAd = false;
    std::string hostHtmlLocalPath;
    OrderedMap<std::string, AdInfoPtr> adInfos;
    std::shared_ptr<IClickTarget> clickTarget;
    std::shared_ptr<MoreGames> currentAd;
    bool isDisplaying = false;
    Ref<CrossPromoService> service;
};

} // namespace Halvern::CrossPromo
