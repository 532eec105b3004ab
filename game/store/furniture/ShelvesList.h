#pragma once

#include "game/core/Vocabulary.h"

namespace game {

class ProductData;
class Shelf;
class ShopProduct;

/// The shelves that a customer can reach from one place.
class ShelvesList : public Component {
public:
    static void Describe(base::TypeBuilder<ShelvesList>& type);

    const std::vector<Ref<Shelf>>& Shelves() const { return shelves; }
    Ref<SceneObject> ClientPosition() const { return clientPosition; }

    bool HasProducts() const;
    bool HasProductsToBuy() const;
    /// Those that can be bought, each once.
    std::vector<std::shared_ptr<ProductData>> GetAvailableProducts() const;
    /// Of the first stocked shelf, or none.
    std::shared_ptr<ProductData> GetFirstProductData() const;
    /// Takes the newest unit off a random shelf that has something to buy. None when no shelf has.
    Ref<ShopProduct> GetRandomProductToBuy();

private:
    std::vector<Ref<Shelf>> shelves;
    Ref<SceneObject> clientPosition;
};

} // namespace game
