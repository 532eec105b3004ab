#pragma once

#include "base/Event.h"

// An adapter is a registered class that implements IAdsNetwork and the interfaces of the ads that it serves.
// A show gives true when the ad was handed over; one of its callbacks tells the outcome later.
namespace mossel::Ads {

using Action = base::Callback<>;

class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;
    virtual void Initialize() = 0;
};

class IHasInterstitial {
public:
    virtual ~IHasInterstitial() = default;
    virtual bool ShowInterstitial(Action onCompleted, Action onFailed) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual bool HasInterstitial() = 0;
};

class IHasRewardedVideo {
public:
    virtual ~IHasRewardedVideo() = default;
    virtual bool ShowRewardedVideo(Action onComplete, Action onFailed) = 0;
    virtual void PreloadRewardedVideos() = 0;
    virtual bool HasRewardedVideo() = 0;
};

class IHasBanner {
public:
    virtual ~IHasBanner() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

} // namespace mossel::Ads
