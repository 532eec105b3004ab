#pragma once

#include "sdk/crosspromo/AdUnitControllerBase.h"
#include "sdk/crosspromo/formats/FullscreenAd.h"

namespace Halvern::CrossPromo {

/// What the interstitial and the rewarded controller share: the ads handed out and not yet closed, by their id, and
/// whether one of them is on screen, which keeps banners away.
class FullscreenAdController : public base::Tracked, public AdUnitControllerBase, public IFullscreenAdController {
public:
    explicit FullscreenAdController(CrossPromoService& service);

    bool IsCurrentlyDisplayingFullscreenAd() const override { return isCurrentlyDisplayingFullscreenAd; }
    /// A new ad for the next queued app whose page is on the device, or none. The queue moves on only with the
    /// ad's impression.
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    void Deinitialize() override { isCurrentlyDisplayingFullscreenAd = false; }

    /// One event of the plug-in for one of this controller's ads.
    void Dispatch(const std::string& adId, const std::string& eventId, const std::string& data);
    void OnAdClicked(const std::string& adId, const std::string& data);
    void OnAdImpress(const std::string& adId, const std::string& data);
    void OnAdExecuted(const std::string& adId, bool success);
    /// The plug-in has closed the page: the ad goes, and the next creatives are fetched, also for an ad that is gone.
    void OnAdHidden(const std::string& adId, const std::string& data);

    /// Ads handed out and not yet closed.
    std::size_t ActiveAdCount() const { return activeAds.size(); }

protected:
    virtual std::shared_ptr<FullscreenAd> CreateAd(std::string identifier, const AdDataPtr& adData,
                                                   const std::string& placement) = 0;
    /// The ad's part of a close; `data` is what the plug-in sent with it.
    virtual void HideAd(FullscreenAd& ad, const std::string& data) = 0;
    virtual bool IsHideEvent(const std::string& eventId) const { return eventId == "hidden"; }
    /// "interstitial" or "rewarded", for the log.
    std::string FormatName() const;

    CrossPromoService& service;
    OrderedMap<std::string, std::shared_ptr<FullscreenAd>> activeAds;
    bool isCurrentlyDisplayingFullscreenAd = false;
};

} // namespace Halvern::CrossPromo
