/*
 * Connects the plug-in's static rewarded callback to the current controller and turns the data of
 * a close into the reward decision. Events flow from HandleAdEvent through the process-wide slot
 * to the shared Dispatch, which calls HideAd for a close.
 */
#include "sdk/crosspromo/formats/RewardedController.h"

#include "base/ProcessState.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/formats/Rewarded.h"

namespace Halvern::CrossPromo {
namespace {

base::ProcessState<Ref<RewardedController>> controller;

} // namespace

void RewardedController::Initialize() {
    *controller = this;
}

// Emptying the slot cuts off later events, the close with its reward among them: HandleAdEvent
// then only logs an error.
void RewardedController::Deinitialize() {
    *controller = nullptr;
    FullscreenAdController::Deinitialize();
}

void RewardedController::HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) {
    const Ref<RewardedController> current = *controller;
    if (!current) {
        Log::Error("[CP] Rewarded event received, but the controller is not set!");
        return;
    }
    current->Dispatch(adId, eventId, data);
}

std::shared_ptr<FullscreenAd> RewardedController::CreateAd(std::string identifier, const AdDataPtr& adData,
                                                           const std::string& placement) {
    return std::make_shared<Rewarded>(&service, std::move(identifier), adData->localHostAssetUrl(),
                                      adData->localContentAssetUrl(), DisplayedAdInfo::FromAdData(adData, placement));
}

void RewardedController::HideAd(FullscreenAd& ad, const std::string& data) {
    // The cast holds because activeAds is filled only with what CreateAd returns, which here is a
    // Rewarded. The reward travels as text, so "true" ends in HideWithResult(true).
    static_cast<Rewarded&>(ad).HideWithResult(ReadBooleanText(data));
}

} // namespace Halvern::CrossPromo
