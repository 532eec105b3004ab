/*
 * Exposes the cart control as a described field and, on each refresh, has the cart initialised
 * before its content is passed to that control.
 */
#include "game/ui/computer/ProductStoreView.h"

#include "base/types/TypeBuilder.h"
#include "game/core/catalogue/ProductManager.h"

namespace game {

void ProductStoreView::Describe(base::TypeBuilder<ProductStoreView>& type) {
    type.Base<StoreView>().Field("cart", &ProductStoreView::cart);
}

void ProductStoreView::Refresh() {
    StoreView::Refresh();
    ProductManager::Instance()->InitCart();
    UpdateCartValue(*ProductManager::Instance()->GetStoreCart());
}

} // namespace game
