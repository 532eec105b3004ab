#pragma once

#include "sdk/crosspromo/formats/FullscreenAdController.h"

namespace Halvern::CrossPromo {

/// Hands out the cross-promotion rewarded ads and hears what the plug-in says about them, the reward among it.
class RewardedController : public FullscreenAdController {
public:
    using FullscreenAdController::FullscreenAdController;

    /// From now on the plug-in's rewarded events come to this controller.
    void Initialize() override;
    void Deinitialize() override;
    AdUnit SupportedAdUnit() const override { return AdUnit::Rewarded; }

    /// What every rewarded listener calls; the ad is found by its id.
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

protected:
    std::shared_ptr<FullscreenAd> CreateAd(std::string identifier, const AdDataPtr& adData,
                                           const std::string& placement) override;
    /// The reward is granted only when the close says "true".
    void HideAd(FullscreenAd& ad, const std::string& data) override;
    bool IsHideEvent(const std::string& eventId) const override {
        return eventId == "hidden" || eventId == "OnAdHidden";
    }
};

} // namespace Halvern::CrossPromo
