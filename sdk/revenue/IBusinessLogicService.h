#pragma once

#include "base/DateTime.h"
#include "sdk/ads/IAdvertisementsService.h"

namespace Halvern::BusinessLogic {

class IPurchaseDataSource {
public:
    virtual ~IPurchaseDataSource() = default;
    virtual bool WasPurchaseMade() const = 0;
    /// Local time. The zero date before the first purchase.
    virtual base::DateTime LastPurchaseTime() const = 0;

    Event<> PurchaseMade;
};

/// Turns ads and purchases into analytics and attribution events. It listens to the SDK's own services by itself.
class IBusinessLogicService : public virtual ICoreService {
public:
    virtual void TrackCustomAdImpression(const Advertisements::AdImpressionInfo& impression) = 0;
    /// Counts as a purchase made, but adds nothing to the lifetime total.
    virtual void TrackCustomPurchase(double revenue, const std::string& currency, const std::string& contentId) = 0;
    virtual IPurchaseDataSource& PurchaseStatus() = 0;
};

} // namespace Halvern::BusinessLogic
