#pragma once

#include "engine/scene/Template.h"
#include "game/ui/Widgets.h"

namespace game {

class CartEntry;
class StoreCart;

/// One row of the cart panel.
class ShopCartProductEntry : public Presenter {
public:
    void Initialize(std::shared_ptr<CartEntry> line);
    int ProductId() const;

    void OnCreated() override;

private:
    Ref<Label> productName, productAmount, productTotalValue;
    std::shared_ptr<CartEntry> cartEntry;
};

/// The cart panel, which the products, furniture and decorations pages share.
class CartControl : public Presenter {
public:
    void UpdateContent(const StoreCart& cart);
    void Buy();
    /// An active discount stays for the next cart.
    void Clear();
    void OnDiscountClicked();

    void OnCreated() override;

private:
    void Redraw();
    void UpdateRows(const StoreCart& cart);

    Ref<Label> amountLabel, priceLabel;
    Ref<SceneObject> discountIndicator, discountButton, productParent, noProductsHint;
    Template rowTemplate{"templates/ui/CartRow"};
    std::vector<Ref<ShopCartProductEntry>> initializedEntries;
};

} // namespace game
