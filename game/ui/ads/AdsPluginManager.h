#pragma once

#include "game/core/Singleton.h"
#include "sdk/ads/IAdvertisementsService.h"

namespace game {

/// The game's only link to the SDK's advertising service. It shows an ad only when one is ready.
class AdsPluginManager : public PersistentSingleton<AdsPluginManager> {
public:
    void InitializeAds();
    /// True when an ad is being shown; exactly one of the callbacks then runs when it ends.
    bool ShowRewardedAd(Callback<> success, Callback<> failure);
    bool ShowInterstitialAd();

private:
    void OnRewardedFinished(const Halvern::Advertisements::IRewardedAdResult& result);
    void OnFullScreenAdStateChanged(bool isShowing);

    Ref<Halvern::Advertisements::IRewardedController> rewardedController;
    Ref<Halvern::Advertisements::IInterstitialController> interstitialController;
    Callback<> rewardedSuccessAction;
    Callback<> rewardedFailAction;
};

} // namespace game
