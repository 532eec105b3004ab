/*
 * Adds producer, storage, box amount and licence details to the basic product entry. ShowLocked
 * swaps the details for the lock view and names the licence needed, while RefreshNotification
 * marks products of the newest unlocked licence until that licence has been seen.
 */
#include "game/ui/computer/ProductEntry.h"

#include "base/text/Numbers.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductLicenseData.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/ui/Wording.h"

namespace game {

void ProductEntry::BindControls() {
    BaseProductEntry::BindControls();
    Bind(productProducer, "producer");
    Bind(display, "storage");
    Bind(boxAmount, "boxAmount");
    Bind(lockedInfo, "lockedInfo");
    Bind(lockedView, "locked");
    Bind(details, "details");
    Bind(notification, "dot");
}

const ProductData& ProductEntry::Product() const {
    return dynamic_cast<const ProductData&>(*CurrentProduct());
}

// A locked product that has no licence keeps its previous lock text, as there is no licence number
// to show.
void ProductEntry::ShowLocked(bool locked) {
    BaseProductEntry::ShowLocked(locked);
    lockedView->SetActive(locked);
    details->SetActive(!locked);
    if (locked && Product().ProductLicense()) {
        lockedInfo->SetText(KeyAndValue("UI_REQUIRED_LICENSE", Product().ProductLicense()->LicenseId() + 1));
        // A product that cannot be ordered yet is not announced as new, so this overrides the dot.
        notification->SetActive(false);
    }
}

void ProductEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    productProducer->SetText(Product().ProductProducerName());
    display->SetText(Product().StorageTypeName());
    boxAmount->SetText(base::ToText(Product().AmountInBox()));
    RefreshNotification();
}

void ProductEntry::RefreshNotification() {
    const auto level = StoreLevelManager::Instance();
    const int newest = level->GetLastUnlockedLicense();
    const auto& license = Product().ProductLicense();
    // With licence 4 newest and licence 3 last seen, products of licence 4 get the dot and those
    // of licence 3 do not. Once 4 is the last seen, the dot goes out.
    notification->SetActive(license && license->LicenseId() == newest && level->GetLastSeenLicense() != newest);
}

} // namespace game
