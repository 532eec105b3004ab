#pragma once

#include "sdk/ads/IAdUnitController.h"
#include "sdk/core/services/CoreService.h"

// Services that an app may bring. This build has neither, so Core::GetService answers none.
namespace Halvern::Advertisements {

class IUserJourneyService : public virtual ICoreService {
public:
    virtual std::string UserId() const = 0;
};

namespace AppOpenAds {
class IAppOpenAdsService : public virtual ICoreService {
public:
    virtual bool AdsDisabled() const = 0;
    virtual bool AdsRemotelyDisabled() const = 0;
    virtual bool IsAdReady() const = 0;
    virtual Ref<IAppOpenAdsController> Controller() const = 0;
    virtual void ResetConditions() = 0;
    virtual void DisableAds(bool disable) = 0;
    virtual void SetPlacement(const std::string& placement) = 0;
    virtual void ShowAdIfConditionsAreMet() = 0;
    virtual void LoadAdIfConditionsAreMet() = 0;
};
} // namespace AppOpenAds

} // namespace Halvern::Advertisements
