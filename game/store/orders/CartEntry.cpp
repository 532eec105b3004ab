/*
 * Pairs a product with a box count. Only the product's type and id are saved with the time and
 * amount, so a loaded entry needs SetProduct before GetPrice.
 */
#include "game/store/orders/CartEntry.h"

#include "game/core/catalogue/ProductData.h"
#include "game/store/world/Environment.h"

namespace game {

void CartEntry::Describe(TypeBuilder<CartEntry>& type) {
    type.Field("productType", &CartEntry::productType)
        .Field("productId", &CartEntry::productId)
        .Field("remainingOrderTime", &CartEntry::remainingOrderTime)
        .Field("amount", &CartEntry::amount);
}

// Members initialise in declaration order, so type and id are read from the stored product, which
// must not be null.
CartEntry::CartEntry(std::shared_ptr<GeneralProduct> entry, int boxes)
    : product(std::move(entry)),
      productType(dynamic_cast<ProductData*>(product.get()) ? ProductType::StoreProduct : ProductType::Furniture),
      productId(product->ProductId()), amount(boxes) {}

void CartEntry::SetProduct() {
    product = Environment::FindCatalogueEntry(productType, productId);
}

float CartEntry::GetPrice() const {
    return product->GetBoxPrice() * static_cast<float>(amount);
}

// Clamping makes the test for zero exact: 0.4 seconds less 1 gives 0, not -0.6.
bool CartEntry::DecreaseTime(float seconds) {
    remainingOrderTime = std::max(0.0f, remainingOrderTime - seconds);
    return remainingOrderTime == 0;
}

} // namespace game
