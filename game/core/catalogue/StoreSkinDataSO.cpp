/*
 * Names a store skin's fields for the type system and derives two things from them: its display
 * name, translated and put in capitals, and its picture, which is the texture of its first
 * material.
 */
#include "game/core/catalogue/StoreSkinDataSO.h"

#include "base/text/Text.h"
#include "base/types/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "game/core/LocalizationManager.h"

namespace game {

void StoreSkinDataSO::Describe(TypeBuilder<StoreSkinDataSO>& type) {
    type.Field("skinMaterials", &StoreSkinDataSO::skinMaterials)
        .Field("storeSkinType", &StoreSkinDataSO::storeSkinType);
    type.Field("skinTypeId", &StoreSkinDataSO::skinTypeId).Field("skinCost", &StoreSkinDataSO::skinCost);
    type.Field("skinColor", &StoreSkinDataSO::skinColor).Field("isBaseColorSkin", &StoreSkinDataSO::isBaseColorSkin);
    type.Field("skinNameLocalizationKey", &StoreSkinDataSO::skinNameLocalizationKey);
}

std::string StoreSkinDataSO::GetSkinName() const {
    return base::ToUpper(LocalizationManager::GetLocalizedString(skinNameLocalizationKey, true));
}

std::string StoreSkinDataSO::GetSkinSprite() const {
    // The list must hold at least one material; a material without a texture gives an empty path.
    const auto& texture = skinMaterials.at(0)->texture;
    return texture ? texture->Path() : "";
}

} // namespace game
