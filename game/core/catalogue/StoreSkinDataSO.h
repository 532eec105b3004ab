#pragma once

#include "engine/render/Material.h"
#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"

namespace game {

/// A look for one of the store's surfaces.
class StoreSkinDataSO {
public:
    static void Describe(TypeBuilder<StoreSkinDataSO>& type);

    /// The first is the one that goes on the surface.
    const engine::MaterialList& GetSkinMaterials() const { return skinMaterials; }
    StoreSkinType GetStoreSkinType() const { return storeSkinType; }
    /// What the save calls it among the skins of its surface.
    int GetSkinTypeId() const { return skinTypeId; }
    int GetSkinCost() const { return skinCost; }
    Color GetSkinColor() const { return skinColor; }
    /// It is shown by its colour and has no picture.
    bool IsBaseColorSkin() const { return isBaseColorSkin; }
    /// In the player's language.
    std::string GetSkinName() const;
    /// The path of its picture; empty when it has none.
    std::string GetSkinSprite() const;

private:
    engine::MaterialList skinMaterials;
    StoreSkinType storeSkinType{};
    int skinTypeId = 0;
    int skinCost = 0;
    Color skinColor;
    bool isBaseColorSkin = false;
    std::string skinNameLocalizationKey;
};

} // namespace game
