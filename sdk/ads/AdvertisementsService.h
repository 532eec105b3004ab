#pragma once

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdvertisementsConfigNode.h"
#include "sdk/ads/IAdvertisementsService.h"
#include "sdk/ads/selectors/ISelector.h"

namespace Halvern::Advertisements {

/// Owns one controller for each kind of ad in the build. The first request for a controller starts it if need be.
class AdvertisementsService : public ServiceObject, public virtual IAdvertisementsService {
public:
    /// The result interfaces for which a controller class is registered.
    static std::vector<const Type*> GetAdResultTypes();

    void Initialize() override;
    /// Empties the controllers for good.
    void Deinitialize() override;

    /// A new selector of the class that the unit's row names.
    std::shared_ptr<ISelector> GetSelector(const Type& result);
    /// Tells the controllers that handle the event, and then the listeners of FullscreenAdShown.
    void RaiseEvent(const Events::FullscreenAdShownEvent& adEvent);
    void RaiseEvent(const Events::FullscreenAdHiddenEvent& adEvent);

private:
    Ref<IAdUnitControllerBase> FindController(const std::type_info& result) override;
    template <class AdEvent>
    void Raise(const AdEvent& adEvent, bool covered);

    std::optional<OrderedMap<const Type*, std::shared_ptr<IAdUnitControllerBase>>> controllers;
    std::shared_ptr<AdvertisementsConfigNode> configNode;
};

} // namespace Halvern::Advertisements
