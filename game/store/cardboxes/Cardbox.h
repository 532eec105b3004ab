#pragma once

#include "game/store/cardboxes/CardboxGeneral.h"

namespace game {

class ProductData;
class ShopProduct;

/// A box of units of one product.
class Cardbox : public CardboxGeneral {
public:
    /// Holds no more units than it has spots.
    void Init(const std::shared_ptr<GeneralProduct>& product, int count) override;
    std::shared_ptr<GeneralProduct> GetProductData() const override;
    int GetProductsNumber() const override { return static_cast<int>(products.size()); }
    /// The first is the next to be placed.
    const std::vector<Ref<ShopProduct>>& Products() const { return products; }

    /// Puts a new unit on the first free spot. The box holds that product from now on.
    void AddProductInstant(const std::shared_ptr<ProductData>& product);

    std::string GetInfo(InteractionSystem& system) override;
    Actions GetAvailableActions(InteractionSystem& system) override;
    /// Why the next unit cannot go on the shelf; empty when it can.
    std::string GetCanPlaceInfo(Ref<Shelf> shelf) override;
    void PlaceItem(Ref<Shelf> shelf) override;

    /// The units are drawn only while the box is open: nobody can see into a closed one, and a store can hold a
    /// thousand of them.
    void Open() override;
    void Close() override;

private:
    void AddUnit(Ref<SceneObject> spot);
    void ShowUnits(bool shown);
    static void ShowUnit(ShopProduct& unit, bool shown);
    Routine HideUnitsOnceShut();

    Routine hiding;

    std::shared_ptr<ProductData> prod;
    std::vector<Ref<ShopProduct>> products;
};

} // namespace game
