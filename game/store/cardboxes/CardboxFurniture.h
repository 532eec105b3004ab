#pragma once

#include "game/store/cardboxes/CardboxGeneral.h"

namespace game {

class FurnitureData;

/// A box with one piece of furniture. Opening it starts the placing of the piece.
class CardboxFurniture : public CardboxGeneral {
public:
    void Init(const std::shared_ptr<GeneralProduct>& product, int count) override;
    ProductType GetProductType() const override { return ProductType::Furniture; }
    std::shared_ptr<GeneralProduct> GetProductData() const override;
    /// Still 1 while its piece is being placed, so that a game left just then gives the box back.
    int GetProductsNumber() const override { return hasFurniture ? 1 : 0; }
    const std::shared_ptr<FurnitureData>& CurrentFurnitureData() const { return currentFurnitureData; }

    void Open() override;

    std::string GetInfo(InteractionSystem& system) override;
    Actions GetAvailableActions(InteractionSystem& system) override;
    void PerformAction(ActionType type) override;

private:
    Routine Unpack();

    std::shared_ptr<FurnitureData> currentFurnitureData;
    bool hasFurniture = true;
    Routine unpacking;
};

} // namespace game
