#pragma once

#include "sdk/crosspromo/formats/FullscreenAdController.h"

namespace Halvern::CrossPromo {

/// Hands out the cross-promotion interstitials and hears what the plug-in says about them.
class InterstitialController : public FullscreenAdController {
public:
    using FullscreenAdController::FullscreenAdController;

    /// From now on the plug-in's interstitial events come to this controller.
    void Initialize() override;
    void Deinitialize() override;
    AdUnit SupportedAdUnit() const override { return AdUnit::Interstitial; }

    /// What every interstitial listener calls; the ad is found by its id.
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

protected:
    std::shared_ptr<FullscreenAd> CreateAd(std::string identifier, const AdDataPtr& adData,
                                           const std::string& placement) override;
    void HideAd(FullscreenAd& ad, const std::string& data) override;
};

} // namespace Halvern::CrossPromo
