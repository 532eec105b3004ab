/*
 * Registers the furniture's own fields by name on top of those of GeneralProduct.
 */
#include "game/core/catalogue/FurnitureData.h"

#include "base/types/TypeBuilder.h"

namespace game {

void FurnitureData::Describe(TypeBuilder<FurnitureData>& type) {
    // Brings in the inherited fields, such as the id and the unit price, which are private to the
    // base.
    type.Base<GeneralProduct>();
    type.Field("furnitureName", &FurnitureData::furnitureName).Field("storageType", &FurnitureData::storageType);
    type.Field("productJumpHeight", &FurnitureData::productJumpHeight);
    type.Field("canBePlacedAnywhere", &FurnitureData::canBePlacedAnywhere);
}

} // namespace game
