#pragma once

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/IAdvertisementsService.h"
#include "sdk/ads/controllers/AdUnitController.h"

namespace Halvern::CrossPromo::AdvertisementsProvider::MoreGames {

using Advertisements::IMoreGamesAdResult;

class ICrossPromoMoreGamesController : public virtual Advertisements::IAdUnitController<IMoreGamesAdResult> {};

/// The unit of the more-games page. A full-screen ad that comes while the page is up hides it where its provider can
/// be hidden, and the page is shown again once that ad is over.
class MoreGamesController : public Advertisements::AdUnitController<IMoreGamesAdResult>,
                            public ICrossPromoMoreGamesController,
                            public Advertisements::IAdEventHandler<Advertisements::Events::FullscreenAdShownEvent>,
                            public Advertisements::IAdEventHandler<Advertisements::Events::FullscreenAdHiddenEvent> {
public:
    void OnAdEvent(const Advertisements::Events::FullscreenAdShownEvent&) override;
    void OnAdEvent(const Advertisements::Events::FullscreenAdHiddenEvent&) override;

private:
    ResultPtr GetDefaultResult() const override;

    bool wasShown = false;
};

struct MoreGamesAdvertisementServiceExtensions {
    /// None when the build has no more-games unit.
    static Ref<ICrossPromoMoreGamesController>
    GetCrossPromoMoreGamesController(Advertisements::IAdvertisementsService& service);
};

} // namespace Halvern::CrossPromo::AdvertisementsProvider::MoreGames
