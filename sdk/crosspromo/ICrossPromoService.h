#pragma once

#include "sdk/core/services/CoreService.h"
#include "sdk/crosspromo/Interfaces.h"

namespace Halvern::CrossPromo {

/// The publisher's promotion of its other apps: whether one is ready for a unit and placement, and the ad itself.
class ICrossPromoService : public virtual ICoreService {
public:
    /// For the unit's default placement; false before the service has started.
    virtual bool IsAdAvailable(AdUnit adUnit) = 0;
    /// False for an empty placement.
    virtual bool IsAdAvailable(AdUnit adUnit, const std::string& placement) = 0;
    /// For the unit's default placement; none when nothing is ready.
    virtual std::shared_ptr<IAd> GetAd(AdUnit adUnit) = 0;
    virtual std::shared_ptr<IAd> GetAd(AdUnit adUnit, const std::string& placement) = 0;
    /// Asks the server for the queues; only the first call counts.
    virtual void PrepareQueues() = 0;
    virtual bool IsFullscreenAdCurrentlyDisplayed() = 0;
    /// Whether the last request to the promotion server failed for lack of connection.
    virtual bool IsAppOffline() const = 0;
};

} // namespace Halvern::CrossPromo
