#pragma once

#include "sdk/revenue/RevenueRules.h"

namespace Halvern::BusinessLogic {

class BusinessLogicService : public CoreService, public IBusinessLogicService {
public:
    void TrackCustomAdImpression(const Advertisements::AdImpressionInfo& impression) override;
    void TrackCustomPurchase(double revenue, const std::string& currency, const std::string& contentId) override;
    IPurchaseDataSource& PurchaseStatus() override { return Rules().purchases; }
    /// The trackers while the service runs, else none.
    RevenueRules* Trackers() const { return rules.get(); }

private:
    void OnInitialize() override;
    void OnDeinitialize() override { rules.reset(); }
    /// Throws unless the service is initialised.
    RevenueRules& Rules() const { return *Ref<RevenueRules>(rules.get()); }

    std::unique_ptr<RevenueRules> rules;
};

/// Tells the attribution provider the SDK's module versions.
class AttributionLogicService : public CoreService {
public:
    static Attribution::TextParameters GetAdditionalData();

private:
    void OnInitialize() override;
    void OnDeinitialize() override {}
};

} // namespace Halvern::BusinessLogic
