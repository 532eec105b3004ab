#pragma once

#include "game/core/Enums.h"
#include "game/store/interaction/Interactable.h"

namespace game {

class Cupboard;
class PriceLabel;
class ProductData;
class ShelfPlacing;
class ShopProduct;

/// One board of a cupboard. It holds units of one product at a time.
class Shelf : public Interactable {
public:
    static void Describe(base::TypeBuilder<Shelf>& type);

    Ref<Cupboard> GetCupboard() const { return cupboard; }
    /// Width and depth, in metres.
    Vec2 Surface() const { return surface; }
    /// In the order they were added.
    const std::vector<Ref<ShopProduct>>& Products() const { return products; }
    /// None while the shelf is empty.
    const std::shared_ptr<ProductData>& CurrentProductData() const { return currentProductType; }
    bool HasProducts() const { return !products.empty(); }
    /// Stocked, at a price that customers will pay.
    bool HasProductsToBuy() const;

    void DetermineSpots(ShelfPlacingType type);
    /// The first free spot, or none. An empty shelf takes on the product's layout.
    Ref<SceneObject> GetNextSpot(const ProductData& product);
    /// The right kind of cupboard, and no other product here. Says nothing about room.
    bool CanPlaceProduct(const ShopProduct& unit) const;
    float GetJumpHeight() const;

    /// Adds the unit, saves, and lets it hop to the next spot from that height. False when the shelf is full.
    bool Receive(Ref<ShopProduct> unit, float fromHeight);
    /// Books the unit in. Moving it to its spot is up to the caller.
    void AddProduct(Ref<ShopProduct> unit, bool save);
    void RemoveProduct(Ref<ShopProduct> unit);
    Ref<ShopProduct> RemoveLastProduct();
    /// Puts saved stock back, without saving.
    void SpawnInitialProducts(const std::shared_ptr<ProductData>& product, int count);
    void ShowPrice(const std::shared_ptr<ProductData>& product);

    void OnCreated() override;
    bool CanBeInteracted(InteractionSystem& system) override;
    std::shared_ptr<ActionData> GetDefaultAction(InteractionSystem& system) override;
    void OnInteractionAction(InteractionSystem& system) override;
    bool TimesItsPress() override { return true; }
    bool SupportsLongClick() override;
    void HandleLongClick() override;
    bool ShouldDisplayLongClickInteractionHint() override;

private:
    void RemovePrice();

    Vec2 surface{0.9f, 0.42f};
    Ref<SceneObject> productPricePosition;

    Ref<Cupboard> cupboard;
    std::vector<Ref<ShelfPlacing>> shelfPlacings; ///< The first serves products whose own layout is missing.
    std::vector<Ref<SceneObject>> productSpots;
    std::vector<Ref<ShopProduct>> products;
    std::shared_ptr<ProductData> currentProductType;
    Ref<PriceLabel> priceLabel;
};

} // namespace game
