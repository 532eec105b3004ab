#pragma once

#include "studio/ads/IAdsNetwork.h"

namespace mossel::Ads {

/// Owns the adapters, and shows ads without a configuration: from any one of them, then from each in turn.
class AdsManager {
public:
    /// Creates one of every registered adapter, once.
    static void Initialize();
    static bool Initialized();
    static const std::vector<std::shared_ptr<IAdsNetwork>>& AdsNetworks();

    /// Those that serve one kind of ad, in registration order.
    template <class Capability>
    static std::vector<Capability*> With() {
        std::vector<Capability*> able;
        for (const auto& network : AdsNetworks()) {
            if (auto* capability = dynamic_cast<Capability*>(network.get()))
                able.push_back(capability);
        }
        return able;
    }

    static bool ShowInterstitial(const Action& onCompleted, const Action& onFailed);
    static bool HasInterstitial();
    static bool ShowRewardedVideo(const Action& onComplete, const Action& onFailed);
    static bool HasRewardedVideo();
    /// Asks one adapter with banners, picked at random, to show its own. Always true: callers treat the banner as
    /// best effort and do not learn whether an adapter had one.
    static bool ShowBanner();
    static void HideBanner();
};

} // namespace mossel::Ads
