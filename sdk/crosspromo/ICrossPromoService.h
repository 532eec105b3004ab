#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::CrossPromo {

enum class AdUnit { EmbeddedSquare, Banner, Interstitial, Rewarded, MoreGames, InteractiveIcon };

/// One promotion that can be shown.
class IAd {
public:
    virtual ~IAd() = default;
    virtual void Show() = 0;
    virtual void Click() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void Impress() = 0;
    virtual void AddTrackingParam(const std::string& key, const std::string& value) = 0;

    Event<> Shown, Hidden, ShowFailed, Clicked;
};

/// The publisher's promotion of its other apps.
class ICrossPromoService : public virtual ICoreService {
public:
    virtual bool IsAdAvailable(AdUnit adUnit) const = 0;
    /// For the unit's default placement; null when none is ready.
    virtual std::shared_ptr<IAd> GetAd(AdUnit adUnit) = 0;
};

} // namespace Halvern::CrossPromo
