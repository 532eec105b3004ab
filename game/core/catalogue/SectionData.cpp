/*
 * Names a store section and tells whether it is owned or within reach, by comparing its id and
 * required level with the saved number of enlargements and the store level.
 */
#include "game/core/catalogue/SectionData.h"

#include "game/core/LocalizationManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/save/DataSaver.h"

namespace game {

void SectionData::Describe(TypeBuilder<SectionData>& type) {
    type.Field("sectionId", &SectionData::sectionId).Field("price", &SectionData::price);
    type.Field("requiredStoreLevel", &SectionData::requiredStoreLevel);
}

std::string SectionData::GetName() const {
    // Ids start at 0 and the shown numbers at 1.
    return fmt::format("{} {}", LocalizationManager::GetLocalizedString("UI_SECTION", false), sectionId + 1);
}

bool SectionData::IsUnlocked() const {
    // After 3 enlargements, sections 0, 1 and 2 are unlocked.
    return sectionId < DataSaver::Instance()->GetStoreEnlargements();
}

bool SectionData::HasEnoughLevel() const {
    return StoreLevelManager::Instance()->GetStoreLevel() >= requiredStoreLevel;
}

bool SectionData::HasEnoughSection() const {
    // Holds for owned sections and the next one: after 3 enlargements section 3 passes and section
    // 4 does not, which keeps the sections in order.
    return DataSaver::Instance()->GetStoreEnlargements() >= sectionId;
}

} // namespace game
