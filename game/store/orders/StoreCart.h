#pragma once

#include "game/store/orders/CartEntry.h"

namespace game {

/// What the player is about to order. Amounts are boxes.
class StoreCart {
public:
    const CartEntries& Entries() const { return entries; }
    /// None when the product is not in the cart.
    std::shared_ptr<CartEntry> FindEntry(const std::shared_ptr<GeneralProduct>& product) const;

    void AddToCart(const std::shared_ptr<GeneralProduct>& product, int amount);
    void RemoveFromCart(const std::shared_ptr<GeneralProduct>& product, int amount);
    float GetPrice() const;
    int GetProductsCount() const;

    /// Turns the lines into orders and empties the cart. Paying is up to the caller.
    void ConfirmNewOrders();

private:
    CartEntries entries;
};

} // namespace game
