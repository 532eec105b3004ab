/*
 * Fills one store entry for a product licence and sells that licence on the spot. ShowLocked first
 * rewrites the title, level label and product pictures, then swaps the buy button for the owned
 * mark or back, which also settles the notification dot. A tap on buy runs AddToCart, which checks
 * money, then store level, and after payment unlocks the licence and redraws the entry. What is
 * shown comes from the current product, which has to be a ProductLicenseData.
 */
#include "game/ui/computer/LicenseStoreEntry.h"

#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductLicenseData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/computer/Requirements.h"

namespace game {

void LicenseProductIcon::SetProduct(const std::string& sprite, int index) {
    const auto image = Named<Image>(Object(), "picture");
    image->SetPicture(sprite);
    // Index 0 sits at y 16, index 1 at -16 and index 2 at 16 again; x and z stay 0, so the
    // sideways spacing is not decided here.
    image->Object().SetLocalPosition({0, index % 2 == 0 ? YOffset : -YOffset, 0});
}

// A current product of another type makes this cast throw std::bad_cast.
const ProductLicenseData& LicenseStoreEntry::License() const {
    return dynamic_cast<const ProductLicenseData&>(*CurrentProduct());
}

void LicenseStoreEntry::BindControls() {
    Bind(requiredLevel, "requiredLevel");
    Bind(buyButton, "buy");
    Bind(productsParent, "products");
    Bind(ownedObject, "owned");
    Bind(notification, "dot");
    OnClick("buy", this, &LicenseStoreEntry::AddToCart);
}

// Locked means not yet bought here, so it is the locked state that shows the buy button.
void LicenseStoreEntry::ShowLocked(bool locked) {
    UpdateCurrentProductData();
    UpdateUnlocked(!locked);
}

void LicenseStoreEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    // Licence ids count from 0 and are shown from 1: id 0 reads as licence 1.
    productName->SetText(fmt::format("{} {}", Localized("UI_LICENSE"), License().LicenseId() + 1));
    ShowRequiredLevel(*requiredLevel, License().RequiredStoreLevel());
    buyButton->SetInteractable(HasStoreLevel(License().RequiredStoreLevel()));

    for (std::size_t index = 0; const auto& product : License().LicensedProducts()) {
        // An icon is created only when the list outgrows the rows already there, so showing the
        // same licence again redraws the same objects.
        if (index == productsRows.size())
            productsRows.push_back(iconTemplate.Instantiate<LicenseProductIcon>(productsParent));
        productsRows[index]->SetProduct(product->ProductSprite(), int(index));
        ++index;
    }
}

void LicenseStoreEntry::UpdateUnlocked(bool unlocked) {
    buyButton->Object().SetActive(!unlocked);
    ownedObject->SetActive(unlocked);
    RefreshNotification();
}

// An owned licence is not new, whatever the levels. Otherwise, one that needs level 5 and was last
// looked at on level 3 is new once the store level is 5, and stops being so when the seen level
// becomes 5.
bool LicenseStoreEntry::IsNew() const {
    return !License().IsUnlocked() &&
           IsNewlyReached(License().RequiredStoreLevel(), StoreLevelManager::Instance()->GetLicensesSeenAtLevel());
}

void LicenseStoreEntry::RefreshNotification() {
    notification->SetActive(IsNew());
}

void LicenseStoreEntry::AddToCart() {
    const float price = License().GetPrice();
    LogInfo("Purchasing license: {}", License().LicenseId());
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    // A player who lacks both money and level gets the dollar offer; the refusal sound for the
    // level is heard only by one who could pay.
    if (DataSaver::Instance()->GetDollars() < price) {
        OfferMissingDollars(price);
    } else if (!HasStoreLevel(License().RequiredStoreLevel())) {
        SoundEngine::Instance()->PlayClip(UIClipType::WRONG);
    } else {
        LogInfo("Decreasing money for license: {}", License().LicenseId());
        // Lives to the end of the branch, so that the payment and the unlock fall within one
        // transaction.
        const DataSaver::Transaction transaction;
        GameManager::Instance()->DecreaseDollars(price);
        // The static cast relies on License() having already made the checked cast on this same
        // product above.
        ProductManager::Instance()->UnlockLicense(std::static_pointer_cast<ProductLicenseData>(CurrentProduct()));
        UpdateUnlocked(License().IsUnlocked());
    }
}

} // namespace game
