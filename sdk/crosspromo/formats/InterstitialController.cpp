/*
 * Connects the plug-in's static interstitial callback to the one controller that is current.
 * Initialize puts the controller into a process-wide slot, HandleAdEvent reads the slot and passes
 * the event to the shared Dispatch, and Deinitialize empties it.
 */
#include "sdk/crosspromo/formats/InterstitialController.h"

#include "base/ProcessState.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/formats/Interstitial.h"

namespace Halvern::CrossPromo {
namespace {

// One slot for the process: a later Initialize of another controller replaces the earlier one.
base::ProcessState<Ref<InterstitialController>> controller;

} // namespace

void InterstitialController::Initialize() {
    *controller = this;
}

void InterstitialController::Deinitialize() {
    *controller = nullptr;
    // The base resets only the display flag; ads already handed out stay in activeAds.
    FullscreenAdController::Deinitialize();
}

void InterstitialController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                           const std::string& data) {
    // Events that come before Initialize or after Deinitialize find null here and are dropped with
    // an error.
    const Ref<InterstitialController> current = *controller;
    if (!current) {
        Log::Error("[CP] Interstitial event received, but the controller is not set!");
        return;
    }
    current->Dispatch(adId, eventId, data);
}

std::shared_ptr<FullscreenAd> InterstitialController::CreateAd(std::string identifier, const AdDataPtr& adData,
                                                               const std::string& placement) {
    return std::make_shared<Interstitial>(&service, std::move(identifier), adData->localHostAssetUrl(),
                                          adData->localContentAssetUrl(),
                                          DisplayedAdInfo::FromAdData(adData, placement));
}

void InterstitialController::HideAd(FullscreenAd& ad, const std::string&) {
    ad.Hide();
}

} // namespace Halvern::CrossPromo
