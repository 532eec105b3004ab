/*
 * Shows the rewarded ad through the web-view plug-in and reports its result one frame after the
 * close.
 */
#include "sdk/crosspromo/formats/Rewarded.h"

#include "sdk/crosspromo/formats/RewardedController.h"

namespace Halvern::CrossPromo {

void Rewarded::HideWithResult(bool grant) {
    AfterOneFrame([grant](FullscreenAd& ad) {
        auto& rewarded = static_cast<Rewarded&>(ad);
        // Destroyed before the events, unlike the interstitial: a handler that calls Show again is
        // refused.
        rewarded.Destroy();
        rewarded.grantReward = grant;
        rewarded.HiddenWithResult(grant);
        rewarded.Hidden();
    });
}

void Rewarded::CallPlugin(const std::string& contentsJson) {
    WebViewPlugin::ShowRewarded(identifier, localHostAssetUrl.value_or(""), contentsJson);
    WebViewPlugin::SetRewardedListener(AndroidCallbackHandler(&RewardedController::HandleAdEvent));
}

} // namespace Halvern::CrossPromo
