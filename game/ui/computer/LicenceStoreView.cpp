/*
 * Tells whether a license entry is new, and on leaving the page records the store level at which
 * the licenses were seen.
 */
#include "game/ui/computer/LicenceStoreView.h"

#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/Hub.h"
#include "game/ui/computer/LicenseStoreEntry.h"
#include "game/ui/computer/ShopScreen.h"
#include "game/ui/hub/MainUIManager.h"

namespace game {

bool LicenceStoreView::HasNews() const {
    return std::ranges::any_of(Entries<LicenseStoreEntry>(), &LicenseStoreEntry::IsNew);
}

void LicenceStoreView::OnLeft() {
    const auto level = StoreLevelManager::Instance();
    // An equal level means this visit has nothing to mark, so both refreshes are left out.
    if (level->GetLicensesSeenAtLevel() == level->GetStoreLevel())
        return;
    level->SetLicensesSeenAtLevel(level->GetStoreLevel());
    Hub().shopScreen->RefreshNotifications();
    RefreshNotifications();
}

} // namespace game
