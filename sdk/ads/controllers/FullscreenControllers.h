/*
 * Raises service-wide events around a full-screen show and supplies the stand-by result for
 * interstitial and rewarded units.
 */
#pragma once

#include "sdk/ads/AdvertisementsService.h"
#include "sdk/ads/controllers/AdUnitController.h"
#include "sdk/core/Core.h"

namespace Halvern::Advertisements {

/// Tells the service when its ad covers the screen, before any caller hears of it.
template <class Result, class Record>
class FullscreenController : public AdUnitController<Result> {
protected:
    FullscreenController() {
        // The service is looked up when the event fires, so constructing a controller does not
        // need one.
        this->WillShow += {this, [] { Service()->RaiseEvent(Events::FullscreenAdShownEvent()); }};
        this->Finished += {this, [](const Result&) { Service()->RaiseEvent(Events::FullscreenAdHiddenEvent()); }};
    }

private:
    static Ref<AdvertisementsService> Service() { return Core::GetService<AdvertisementsService>(); }
    // Builds the concrete Record but returns it as the Result interface, carrying the placement
    // that is current at the time of the call.
    std::shared_ptr<Result> GetDefaultResult() const override {
        return std::make_shared<Record>(this->currentPlacement);
    }
};

class InterstitialController : public FullscreenController<IInterstitialAdResult, InterstitialAdResult> {};

namespace Rewarded {
class RewardedController : public FullscreenController<IRewardedAdResult, RewardedAdResult> {};
} // namespace Rewarded

} // namespace Halvern::Advertisements
