#pragma once

#include "sdk/crosspromo/AdQueue.h"
#include "sdk/crosspromo/CrossPromoConfigNode.h"
#include "sdk/crosspromo/Interfaces.h"

namespace Halvern::CrossPromo {

/// What a controller needs of the service that owns it.
class IAdUnitControllerHost : public IAdQueueHost {
public:
    /// None while the service holds no configuration.
    virtual const AdUnitConfiguration* GetAdUnitConfiguration(AdUnit adUnit) const = 0;
};

/// Keeps a rotating queue of promoted apps per placement, prefetches their creatives and moves on after each
/// impression. A format derives from it and wraps the next ready app in its ad class.
class AdUnitControllerBase : public IAdUnitController {
public:
    explicit AdUnitControllerBase(IAdUnitControllerHost& host) : host(host) {}

    bool IsAvailable() const override { return isAvailable; }
    bool IsAdAvailableForPlacement(const std::string& placement) override;
    void AdvanceQueue(const std::string& placement) override;
    void Initialize() override {}
    void Deinitialize() override {}
    virtual AdUnit SupportedAdUnit() const = 0;
    /// For a placement without a queue: the unit's configured default, none without configuration.
    virtual NullableText DefaultPlacement() const;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string&) override { return nullptr; }
    void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) override;

    /// The placement's queue, else the default placement's; null with neither.
    AdQueue* FindQueue(const std::string& placement);

protected:
    IAdUnitControllerHost& host;
    OrderedMap<std::string, std::shared_ptr<AdQueue>> queues;
    bool isAvailable = false;
};

} // namespace Halvern::CrossPromo
