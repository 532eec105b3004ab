#pragma once

#include "studio/ads/IAdsNetwork.h"

#include <string>
#include <typeindex>

namespace mossel {

/// Shows ads from the networks that the configuration names, and spaces the interstitials of each location.
/// Without a configuration it falls back on AdsManager.
class MosselAdsManager {
public:
    static void Initialize();
    static bool Initialized();
    /// Lets the configuration call an adapter by another name than that of its type.
    static void SetIdForAd(const std::string& id, std::type_index type);

    static bool ShowInterstitial(const Ads::Action& onCompleted, const Ads::Action& onFailed,
                                 const std::string& location);
    static bool HasInterstitial(const std::string& location);
    /// The location's delay is over.
    static bool CanShowInterstitial(const std::string& location);
    static void ResetInterstitialTimer(const std::string& location);
    /// Seconds; -1 for a location that has never been asked about.
    static float GetInterstitialTimeLeftToShow(const std::string& location);

    static bool ShowRewardedVideo(const Ads::Action& onCompleted, const Ads::Action& onFailed);
    static bool HasRewardedVideo();

    static bool ShowBanner();
    static void HideBanner();
};

} // namespace mossel
