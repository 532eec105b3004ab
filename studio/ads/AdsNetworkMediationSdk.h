#pragma once

#include "studio/ads/IAdsNetwork.h"

#include <string>

namespace mossel::Ads::Networks {

enum class AdsUnits { Interstitial, Rewarded, Banner };

namespace MediationSdk {

/// Serves every kind of ad from the mediation SDK. It reacts to all of that SDK's ads, whoever asked for them.
class AdsNetworkMediationSdk : public IAdsNetwork,
                               public IHasInterstitial,
                               public IHasRewardedVideo,
                               public IHasBanner,
                               public base::Tracked {
public:
    static base::Event<>& OnFinishedSdkInitialization();
    /// No ad loads until its unit is set.
    static void SetIdForAdUnit(AdsUnits unit, std::string id);
    /// Only kept: the SDK is started without a key.
    static void OverrideSdkKey(std::string sdkKey);

    void Initialize() override;

    bool ShowInterstitial(Action onCompleted, Action onFailed) override;
    void PreloadInterstitial() override;
    bool HasInterstitial() override;

    bool ShowRewardedVideo(Action onCompleted, Action onFailed) override;
    void PreloadRewardedVideos() override;
    bool HasRewardedVideo() override;

    void ShowBanner() override;
    void HideBanner() override;

private:
    void OnSdkInitialized();
    void FollowInterstitials();
    void FollowRewardedVideos();

    // Of the ad being shown.
    Action onCompleted, onFailed;
    bool rewardReceived = false;
};

} // namespace MediationSdk
} // namespace mossel::Ads::Networks
