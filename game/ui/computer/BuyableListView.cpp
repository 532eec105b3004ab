/*
 * Builds one entry per buyable from a template and refreshes the entries together. Leaving the
 * page records the current store level as seen, then refreshes the shop screen's notifications and
 * the entries.
 */
#include "game/ui/computer/BuyableListView.h"

#include "base/types/TypeBuilder.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/Hub.h"
#include "game/ui/computer/SectionBuyEntry.h"
#include "game/ui/computer/ShopScreen.h"
#include "game/ui/hub/MainUIManager.h"

namespace game {

void BuyableListView::Describe(base::TypeBuilder<BuyableListView>& type) {
    type.Field("entryTemplate", &BuyableListView::entryTemplate).Field("resetScrollY", &BuyableListView::resetScrollY);
}

void BuyableListView::Init(const std::vector<std::shared_ptr<IBuyable>>& buyables) {
    updatables.clear();
    for (const auto& buyable : buyables) {
        // An instance that yields no IUpdatable is left out, so the loop in UpdateState needs no
        // check.
        if (const auto entry = entryTemplate.Instantiate<IUpdatable>(entriesParent)) {
            entry->Init(buyable);
            updatables.push_back(entry);
        }
    }
}

void BuyableListView::UpdateState() {
    for (const auto& entry : updatables)
        entry->UpdateState();
    if (resetScrollY)
        ResetView();
}

bool BuyableListView::HasNews() const {
    return std::ranges::any_of(Entries<SectionBuyEntry>(), &SectionBuyEntry::IsNew);
}

void BuyableListView::OnLeft() {
    const auto level = StoreLevelManager::Instance();
    // The level has not changed since it was last recorded, so there is nothing to mark or redraw.
    if (level->GetExpansionsSeenAtLevel() == level->GetStoreLevel())
        return;
    // Stored first, so that both refreshes below run with the new value.
    level->SetExpansionsSeenAtLevel(level->GetStoreLevel());
    Hub().shopScreen->RefreshNotifications();
    UpdateState();
}

} // namespace game
