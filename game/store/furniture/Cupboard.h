#pragma once

#include "game/core/Enums.h"
#include "game/store/furniture/Furniture.h"

namespace game {

class FireComponent;
class ProductData;
class Shelf;
class ShelvesList;
class ShopProduct;

/// Furniture that holds goods for sale: shelving, a fridge, a freezer, a stand or crates.
class Cupboard : public Furniture {
public:
    static void Describe(base::TypeBuilder<Cupboard>& type);

    const std::vector<Ref<ShelvesList>>& ShelvesParts() const { return shelvesParts; }
    /// Of all groups. Saves refer to a shelf by its place in this list.
    const std::vector<Ref<Shelf>>& Shelves() const { return allShelves; }
    StorageType GetStoredType() const;
    float GetCupboardWeight() const { return 1; }

    bool HasProducts() const;
    /// Those that can be bought, once for each group that has them.
    std::vector<std::shared_ptr<ProductData>> GetAvailableProducts() const;
    /// Takes back a unit that was not sold after all.
    bool TryPlaceProductOnAnyShelf(Ref<ShopProduct> unit);
    /// The same, but only onto a shelf that already holds its product.
    bool TryPlaceProductBesideItsKind(Ref<ShopProduct> unit);
    /// Restores a saved row. A product that has left the catalogue is skipped.
    void AddProducts(int productId, int count, int shelfIndex);
    void SpawnOnShelv(const std::shared_ptr<ProductData>& product, int shelfIndex, int count);
    void SaveData(bool force) override;

    bool CanCatchFire() const { return bool(fireComponent); }
    bool IsBurning() const;
    void SetOnFire();
    void ExtinguishFire();

    void OnCreated() override;

private:
    bool CanBePacked() const override { return !HasProducts(); }
    bool RequireFireComponent() const;
    bool TryPlaceProduct(Ref<ShopProduct> unit, bool onlyBesideItsKind);

    std::vector<Ref<ShelvesList>> shelvesParts;
    Ref<FireComponent> fireComponent;

    std::vector<Ref<Shelf>> allShelves;
};

} // namespace game
