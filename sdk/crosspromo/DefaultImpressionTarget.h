#pragma once

#include "sdk/crosspromo/Interfaces.h"

namespace Halvern::CrossPromo {

/// Requests each impression tracking address once, one after the other, through the module's transport, which keeps
/// what it could not send while offline.
class DefaultImpressionTarget : public base::Tracked, public IImpressionTarget {
public:
    int Priority() const override { return 0; }
    void Initialize() override {}
    void Deinitialize() override {}
    Task<bool> ExecuteImpression(AdUnit adUnit, AdInfoPtr adInfo) override;
    Task<bool> ExecuteImpression(AdInfoPtr adInfo, std::vector<std::string> trackingUrls) override {
        return ExecuteImpression(std::move(adInfo), std::move(trackingUrls), true);
    }
    /// Empty addresses are handed on too here.
    Task<bool> ExecuteImpression(AdInfoPtr adInfo, std::vector<std::string> trackingUrls, bool processUrls) override;
};

} // namespace Halvern::CrossPromo
