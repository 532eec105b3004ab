#pragma once

#include "sdk/ads/IAdUnitController.h"
#include "sdk/core/services/CoreService.h"

namespace Halvern::Advertisements {

/// One paid impression.
struct AdImpressionInfo {
    std::string Mediation;
    std::string Placement;
    double Revenue = 0;
    std::string AdNetwork;
    std::string AdFormat;
    std::string AdUnitId;
};

class IAdvertisementsService : public virtual ICoreService {
public:
    /// The controller of the ads with that result interface, or none.
    template <class Result>
    Ref<IAdUnitController<Result>> GetAdUnitController() {
        return FindController(typeid(Result)).As<IAdUnitController<Result>>();
    }
    template <class Result>
    Ref<IAdUnitController<Result>> GetController() {
        return GetAdUnitController<Result>();
    }
    Ref<IInterstitialController> GetInterstitialController() { return GetAdUnitController<IInterstitialAdResult>(); }
    Ref<IRewardedController> GetRewardedController() { return GetAdUnitController<IRewardedAdResult>(); }
    Ref<IBannerController> GetBannerController() {
        return GetAdUnitController<IBannerAdResult>().As<IBannerController>();
    }

    Event<const AdImpressionInfo&> AdImpression;
    /// True when an ad begins to cover the screen, false when its cycle has ended.
    Event<bool> FullscreenAdShown;

protected:
    virtual Ref<IAdUnitControllerBase> FindController(const std::type_info& result) = 0;
};

} // namespace Halvern::Advertisements
