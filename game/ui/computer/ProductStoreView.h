#pragma once

#include "game/ui/computer/CartControl.h"
#include "game/ui/computer/StoreView.h"

namespace game {

/// A page whose entries go into the cart.
class ProductStoreView : public StoreView {
public:
    static void Describe(base::TypeBuilder<ProductStoreView>& type);

    void Refresh() override;
    void UpdateCartValue(const StoreCart& content) { cart->UpdateContent(content); }

private:
    Ref<CartControl> cart;
};

} // namespace game
