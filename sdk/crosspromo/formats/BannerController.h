#pragma once

#include "base/math/Vec2.h"
#include "sdk/crosspromo/AdUnitControllerBase.h"

namespace Halvern::CrossPromo {

class Banner;
class CrossPromoService;

/// Hands out the cross-promotion banners and hears what the plug-in says about them. It knows a banner until the
/// plug-in reports its view unloaded.
class BannerController : public base::Tracked, public AdUnitControllerBase {
public:
    explicit BannerController(CrossPromoService& service);

    /// From now on the plug-in's banner events come to this controller.
    void Initialize() override;
    void Deinitialize() override;
    AdUnit SupportedAdUnit() const override { return AdUnit::Banner; }
    /// A new banner for the next queued app whose container page and picture are on the device, or none. The first
    /// banner of the run starts the plug-in's banner view, whose failure is thrown to the caller.
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    /// Leaves out every creative that is a video, which the banner view cannot play.
    void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) override;

    /// Pixels, 320 by 50.
    static base::Vec2 GetSupportedBannerSize();
    /// What the banner listener calls; the banner is found by its id.
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

    /// Banners that the plug-in may still report on.
    std::size_t BannerCount() const { return banners.size(); }

private:
    void Dispatch(const std::string& adId, const std::string& eventId, const std::string& data);

    CrossPromoService& service;
    OrderedMap<std::string, std::shared_ptr<Banner>> banners;
};

} // namespace Halvern::CrossPromo
