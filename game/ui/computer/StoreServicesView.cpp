/*
 * Builds one entry per service and keeps them in list order, so that a later refresh can match
 * them by position. Leaving the page records the store level as seen and redraws the marks.
 */
#include "game/ui/computer/StoreServicesView.h"

#include "game/core/Utils.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/Hub.h"
#include "game/ui/computer/ShopScreen.h"
#include "game/ui/hub/MainUIManager.h"

namespace game {

void StoreServicesView::PopulateWithServices(const Services& services) {
    Utils::CleanChildrens(*entriesParent);
    views.clear();
    for (const auto& service : services)
        views.emplace_back(entryTemplate.Instantiate<StoreServiceView>(entriesParent))->Setup(service);
    UpdateEntriesActive();
}

// Pairs by position and adds or removes no entry: with 5 services and 3 views, the first 3 are set
// up again.
void StoreServicesView::RefreshServiceStates(const Services& services) {
    for (std::size_t index = 0; index < std::min(services.size(), views.size()); ++index)
        views[index]->Setup(services[index]);
}

void StoreServicesView::OnLeft() {
    const auto level = StoreLevelManager::Instance();
    if (level->GetServicesSeenAtLevel() == level->GetStoreLevel())
        return;
    // Stored before the refreshes below, so that they run against the new level.
    level->SetServicesSeenAtLevel(level->GetStoreLevel());
    Hub().shopScreen->RefreshNotifications();
    for (const auto& entry : views)
        entry->RefreshNotification();
}

} // namespace game
