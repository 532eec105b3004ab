/*
 * Shows the interstitial through the web-view plug-in and ends it one frame after its close.
 */
#include "sdk/crosspromo/formats/Interstitial.h"

#include "sdk/crosspromo/formats/InterstitialController.h"

namespace Halvern::CrossPromo {

void Interstitial::Hide() {
    // Hidden comes before Destroy, so its handlers still see an ad that is not destroyed.
    AfterOneFrame([](FullscreenAd& ad) {
        ad.Hidden();
        ad.Destroy();
    });
}

void Interstitial::CallPlugin(const std::string& contentsJson) {
    WebViewPlugin::ShowInterstitial(identifier, localHostAssetUrl.value_or(""), contentsJson);
    WebViewPlugin::SetInterstitialListener(AndroidCallbackHandler(&InterstitialController::HandleAdEvent));
}

} // namespace Halvern::CrossPromo
