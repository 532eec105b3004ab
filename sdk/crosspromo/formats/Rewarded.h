#pragma once

#include "sdk/crosspromo/formats/FullscreenAd.h"

namespace Halvern::CrossPromo {

/// A promotion shown full screen in return for a reward, which the player earns by watching it long enough. The
/// plug-in tells when it closes whether the reward was earned.
class Rewarded : public FullscreenAd, public IRewardedAd {
public:
    using FullscreenAd::FullscreenAd;

    /// Raised a frame after the close, before Hidden, with whether the reward was earned.
    Event<bool> HiddenWithResult;

    /// Closing from this side never grants the reward.
    void Hide() override { HideWithResult(false); }
    /// A frame from now: destroyed, GrantReward set, then HiddenWithResult and Hidden.
    void HideWithResult(bool grantReward);

    /// Whether the last close granted the reward; false until the ad is closed. Already set when Hidden is raised.
    bool GrantReward() const override { return grantReward; }
    void SetGrantReward(bool value) { grantReward = value; }

protected:
    AdUnit Unit() const override { return AdUnit::Rewarded; }
    void CallPlugin(const std::string& contentsJson) override;

private:
    bool grantReward = false;
};

} // namespace Halvern::CrossPromo
