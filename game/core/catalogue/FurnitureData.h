#pragma once

#include "game/core/catalogue/GeneralProduct.h"

namespace game {

/// A cupboard or a decoration that can be ordered.
class FurnitureData : public GeneralProduct {
public:
    static void Describe(TypeBuilder<FurnitureData>& type);

    std::string GetName() const override { return furnitureName; }
    game::StorageType StorageType() const { return storageType; }
    /// Metres that a unit rises on its way to a shelf.
    float ProductJumpHeight() const { return productJumpHeight; }
    /// Also outside the store.
    bool CanBePlacedAnywhere() const { return canBePlacedAnywhere; }

private:
    std::string furnitureName = "Shelf";
    game::StorageType storageType{};
    float productJumpHeight = 0.1f;
    bool canBePlacedAnywhere = false;
};

} // namespace game
