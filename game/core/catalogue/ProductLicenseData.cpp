/*
 * Registers the licence's fields and compares them with the player's progress. Whether a licence
 * is owned is kept in DataSaver under its id, not in the object, which is why SetUnlocked can be
 * const.
 */
#include "game/core/catalogue/ProductLicenseData.h"

#include "game/core/economy/StoreLevelManager.h"
#include "game/core/save/DataSaver.h"

namespace game {

void ProductLicenseData::Describe(TypeBuilder<ProductLicenseData>& type) {
    type.Base<GeneralProduct>().Field("requiredStoreLevel", &ProductLicenseData::requiredStoreLevel);
    type.Field("licensedProducts", &ProductLicenseData::licensedProducts);
}

bool ProductLicenseData::IsUnlocked() const {
    return DataSaver::Instance()->IsLicenseUnlocked(LicenseId());
}

void ProductLicenseData::SetUnlocked() const {
    DataSaver::Instance()->SetLicenseUnlocked(LicenseId());
}

bool ProductLicenseData::HasRequiredStoreLevel() const {
    // Reaching the level is enough: with the default of 2, levels 2 and up pass. Ownership is a
    // separate question.
    return StoreLevelManager::Instance()->GetStoreLevel() >= requiredStoreLevel;
}

} // namespace game
