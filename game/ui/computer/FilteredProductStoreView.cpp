/*
 * Filters the product entries by storage type. A change of a toggle rebuilds the list of allowed
 * types and then switches each entry on or off by it. OnStarted runs this once itself, so that the
 * entries match the toggles from the start. Leaving the page marks the last unlocked license as
 * seen and refreshes the notifications.
 */
#include "game/ui/computer/FilteredProductStoreView.h"

#include "base/types/TypeBuilder.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/Hub.h"
#include "game/ui/computer/ProductEntry.h"
#include "game/ui/computer/ShopScreen.h"
#include "game/ui/hub/MainUIManager.h"

namespace game {

void FilteredProductStoreView::Describe(base::TypeBuilder<FilteredProductStoreView>& type) {
    type.Base<ProductStoreView>().Field("storageTypeToggles", &FilteredProductStoreView::storageTypeToggles);
}

void FilteredProductStoreView::OnStarted() {
    for (const auto& toggle : storageTypeToggles) {
        if (toggle)
            toggle->Changed += {this, [this](bool) { OnToggleValueChanged(); }};
    }
    OnToggleValueChanged();
}

void FilteredProductStoreView::OnToggleValueChanged() {
    allowedStorageTypes.clear();
    for (std::size_t index = 0; index < storageTypeToggles.size(); ++index) {
        // A toggle's position in the list is the number of its storage type, so the order must
        // match the enum. An empty slot keeps the later toggles at their numbers.
        if (storageTypeToggles[index] && storageTypeToggles[index]->IsOn())
            allowedStorageTypes.push_back(StorageType(index));
    }
    RefreshFilteredProducts();
}

void FilteredProductStoreView::RefreshFilteredProducts() {
    for (const auto& entry : Entries<ProductEntry>()) {
        entry->Object().SetActive(std::ranges::count(allowedStorageTypes, entry->Product().StorageType()) > 0);
        entry->RefreshNotification();
    }
    // The hint depends on the toggles alone and shows when none of them is on.
    Named<SceneObject>(Object(), "noProducts")->SetActive(allowedStorageTypes.empty());
}

void FilteredProductStoreView::OnLeft() {
    const auto level = StoreLevelManager::Instance();
    if (level->GetLastSeenLicense() == level->GetLastUnlockedLicense())
        return;
    // Stored before the refreshes, so that they run with the new value.
    level->SetLastSeenLicense(level->GetLastUnlockedLicense());
    Hub().shopScreen->RefreshNotifications();
    RefreshFilteredProducts();
}

} // namespace game
