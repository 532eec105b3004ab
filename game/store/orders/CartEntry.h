#pragma once

#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"

namespace game {

class GeneralProduct;

/// So many boxes of one thing: a line of the cart, then an order on its way. It is also that order's save record.
class CartEntry {
public:
    static void Describe(base::TypeBuilder<CartEntry>& type);

    CartEntry() = default;
    CartEntry(std::shared_ptr<GeneralProduct> product, int amount);

    /// None after loading, until SetProduct has found it.
    const std::shared_ptr<GeneralProduct>& Product() const { return product; }
    ProductType GetProductType() const { return productType; }
    int ProductId() const { return productId; }
    /// Looks the saved type and id up in the catalogues.
    void SetProduct();

    /// Boxes.
    int Amount() const { return amount; }
    void Increase(int boxes) { amount += boxes; }
    void Decrease(int boxes) { amount -= boxes; }
    float GetPrice() const;

    /// Seconds.
    float RemainingOrderTime() const { return remainingOrderTime; }
    void SetOrderTime(float seconds) { remainingOrderTime = seconds; }
    /// True when the time is up.
    bool DecreaseTime(float seconds);

private:
    std::shared_ptr<GeneralProduct> product;
    ProductType productType = ProductType::StoreProduct;
    int productId = 0;
    float remainingOrderTime = 0;
    int amount = 0;
};

using CartEntries = std::vector<std::shared_ptr<CartEntry>>;

} // namespace game
