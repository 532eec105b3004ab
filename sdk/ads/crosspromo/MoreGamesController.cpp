/*
 * Makes the more-games page give way to full-screen ads and brings it back afterwards. The two
 * event handlers share wasShown: the first records whether the page was up, the second acts on it.
 */
#include "sdk/ads/crosspromo/MoreGamesController.h"

namespace Halvern::CrossPromo::AdvertisementsProvider::MoreGames {

using Advertisements::AdState;

void MoreGamesController::OnAdEvent(const Advertisements::Events::FullscreenAdShownEvent&) {
    // Recorded before hiding, since Hide may change the state. A page that was not showing gives
    // false, so the end of the ad does not open it.
    wasShown = State() == AdState::Showing;
    if (!wasShown)
        return;
    if (auto* hideable = dynamic_cast<Advertisements::IHideableAdProvider*>(currentProvider.get()))
        hideable->Hide();
}

void MoreGamesController::OnAdEvent(const Advertisements::Events::FullscreenAdHiddenEvent&) {
    if (wasShown)
        Show(currentPlacement);
}

MoreGamesController::ResultPtr MoreGamesController::GetDefaultResult() const {
    return std::make_shared<Advertisements::MoreGamesResult>(currentPlacement);
}

Ref<ICrossPromoMoreGamesController> MoreGamesAdvertisementServiceExtensions::GetCrossPromoMoreGamesController(
    Advertisements::IAdvertisementsService& service) {
    return service.GetAdUnitController<IMoreGamesAdResult>().As<ICrossPromoMoreGamesController>();
}

} // namespace Halvern::CrossPromo::AdvertisementsProvider::MoreGames
