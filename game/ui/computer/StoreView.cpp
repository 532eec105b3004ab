/*
 * Fills the page with one entry per product, unlocked ones first, and later updates and reorders
 * those same entries.
 */
#include "game/ui/computer/StoreView.h"

#include "base/types/TypeBuilder.h"
#include "game/ui/computer/BaseProductEntry.h"

namespace game {

void StoreView::Describe(base::TypeBuilder<StoreView>& type) {
    type.Field("entryTemplate", &StoreView::entryTemplate);
}

void StoreView::PopulateWithProducts(const Items& items) {
    products = items;
    // The copy is reordered, so products keeps the order it was given.
    Items ordered = items;
    std::ranges::stable_partition(ordered, &GeneralProduct::IsUnlocked);
    for (const auto& item : ordered)
        entryTemplate.Instantiate<BaseProductEntry>(entriesParent)->Init(item);
}

void StoreView::RefreshProductStates(const Items& items) {
    // The next front place. Each entry is checked, even if its product is not in items: locked A,
    // unlocked B and C become B, C, A.
    int unlocked = 0;
    for (const auto& entry : Entries<BaseProductEntry>()) {
        if (std::ranges::find(items, entry->CurrentProduct()) != items.end())
            entry->UpdateData();
        if (entry->CurrentProduct()->IsUnlocked())
            entry->Object().SetSiblingIndex(unlocked++);
    }
}

void StoreView::RefreshNotifications() {
    for (const auto& entry : Entries<BaseProductEntry>())
        entry->RefreshNotification();
}

} // namespace game
