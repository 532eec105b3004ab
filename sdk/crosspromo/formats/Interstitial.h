#pragma once

#include "sdk/crosspromo/formats/FullscreenAd.h"

namespace Halvern::CrossPromo {

/// A promotion shown full screen between two moments of play.
class Interstitial : public FullscreenAd {
public:
    using FullscreenAd::FullscreenAd;

    /// Hidden follows a frame later, and the ad is destroyed after it. The plug-in closes its view itself.
    void Hide() override;

protected:
    AdUnit Unit() const override { return AdUnit::Interstitial; }
    void CallPlugin(const std::string& contentsJson) override;
};

} // namespace Halvern::CrossPromo
