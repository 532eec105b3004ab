/*
 * Wraps the SDK's rewarded and interstitial controllers behind two show calls that tell at once
 * whether an ad starts. InitializeAds has to run first: until it finds the service, both
 * controllers stay null and the show calls return false. The outcome of a rewarded video comes
 * through Finished, which runs one of the two stored callbacks, while the full-screen event puts
 * the waiting screen up and takes it down.
 */
#include "game/ui/ads/AdsPluginManager.h"

#include "game/ui/dialogs/WaitingScreenSystem.h"
#include "sdk/core/Core.h"

namespace game {

using namespace Halvern::Advertisements;

void AdsPluginManager::InitializeAds() {
    const auto service = Halvern::Core::GetService<IAdvertisementsService>();
    if (!service)
        return LogInfo("[AdsPluginManager] There is no advertising service.");
    rewardedController = service->GetRewardedController();
    if (rewardedController)
        rewardedController->Finished += {this, &AdsPluginManager::OnRewardedFinished};
    interstitialController = service->GetInterstitialController();
    service->FullscreenAdShown += {this, &AdsPluginManager::OnFullScreenAdStateChanged};
}

bool AdsPluginManager::ShowRewardedAd(Callback<> success, Callback<> failure) {
    if (!rewardedController || !rewardedController->IsReady())
        return false;
    // Stored before Show, so that OnRewardedFinished finds them even if the result arrives during
    // that call.
    rewardedSuccessAction = std::move(success);
    rewardedFailAction = std::move(failure);
    rewardedController->Show();
    return true;
}

bool AdsPluginManager::ShowInterstitialAd() {
    if (!interstitialController || !interstitialController->IsReady())
        return false;
    interstitialController->Show();
    return true;
}

void AdsPluginManager::OnRewardedFinished(const IRewardedAdResult& result) {
    // Both are taken, so that a video which somebody else shows cannot pay the last reward again.
    const Callback<> success = std::exchange(rewardedSuccessAction, {});
    const Callback<> failure = std::exchange(rewardedFailAction, {});
    result.WasRewarded ? success() : failure();
    LogInfo(result.WasRewarded ? "Rewarded Success" : "Rewarded Fail");
}

void AdsPluginManager::OnFullScreenAdStateChanged(bool isShowing) {
    if (isShowing)
        WaitingScreenSystem::Instance()->Show(this);
    else
        WaitingScreenSystem::Instance()->Hide(this);
}

} // namespace game
