/*
 * Replaces the page's entries with one for each item given.
 */
#include "game/ui/computer/StoreItemsView.h"

#include "game/core/Utils.h"
#include "game/ui/computer/StoreItemEntryView.h"

namespace game {

void StoreItemsView::PopulateWithItems(const std::vector<std::shared_ptr<StoreItemData>>& items) {
    Utils::CleanChildrens(*entriesParent);
    for (const auto& item : items)
        entryTemplate.Instantiate<StoreItemEntryView>(entriesParent)->Setup(item);
    // New entries would otherwise keep their own active state until the page is next shown or
    // hidden.
    UpdateEntriesActive();
}

} // namespace game
