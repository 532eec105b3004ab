/*
 * Draws the cart and passes the player's actions on to ProductManager. UpdateContent takes a cart
 * and renews the totals, the rows and the discount controls. Buy, Clear and the discount ad use
 * Redraw, which fetches the current cart and hands it to UpdateContent. The buttons of a row
 * change the cart by one box and leave the drawing to others.
 */
#include "game/ui/computer/CartControl.h"

#include "base/text/Numbers.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/flow/GameManager.h"
#include "game/store/orders/StoreCart.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/computer/Requirements.h"

namespace game {

void ShopCartProductEntry::OnCreated() {
    Bind(productName, "name");
    Bind(productAmount, "amount");
    Bind(productTotalValue, "total");
    // The handlers read cartEntry at the click, not here: Initialize sets it later, and replaces
    // it when the row is used again.
    OnClick("plus", this, [this] { ProductManager::Instance()->AddToCart(cartEntry->Product(), 1); });
    OnClick("minus", this, [this] { ProductManager::Instance()->RemoveFromCart(cartEntry->Product(), 1); });
}

void ShopCartProductEntry::Initialize(std::shared_ptr<CartEntry> line) {
    cartEntry = std::move(line);
    productName->SetTextKey(cartEntry->Product()->GetName());
    productAmount->SetText(base::ToText(cartEntry->Amount()));
    productTotalValue->SetText(DollarText(cartEntry->GetPrice()));
}

int ShopCartProductEntry::ProductId() const {
    return cartEntry->Product()->ProductId();
}

void CartControl::OnCreated() {
    Bind(amountLabel, "boxCount");
    Bind(priceLabel, "cartPrice");
    Bind(discountIndicator, "discountIndicator");
    Bind(discountButton, "discount");
    Bind(productParent, "rows");
    Bind(noProductsHint, "empty");
    OnClick("buyCart", this, &CartControl::Buy);
    OnClick("clear", this, &CartControl::Clear);
    OnClick("discount", this, &CartControl::OnDiscountClicked);
}

void CartControl::UpdateContent(const StoreCart& cart) {
    const auto products = ProductManager::Instance();
    priceLabel->SetText(DollarText(products->GetCurrentCartPrice()));
    amountLabel->SetText(base::ToText(cart.GetProductsCount()));
    UpdateRows(cart);
    // Must come after UpdateRows, which fills initializedEntries.
    noProductsHint->SetActive(initializedEntries.empty());
    discountIndicator->SetActive(products->DiscountActive());
    discountButton->SetActive(!products->DiscountActive());
}

// Reuses rows by product id. At first all old rows count as stale; each cart line then takes its
// row back or gets a new one, and the rows left over are destroyed. For example, rows for products
// 3, 7 and 9 and a cart with 7 and 5 keep row 7, create row 5 and destroy rows 3 and 9.
void CartControl::UpdateRows(const StoreCart& cart) {
    auto stale = std::exchange(initializedEntries, {});
    for (const auto& line : cart.Entries()) {
        const auto known = std::ranges::find_if(
            stale, [&](const auto& row) { return row->ProductId() == line->Product()->ProductId(); });
        const auto row = known != stale.end() ? *known : rowTemplate.Instantiate<ShopCartProductEntry>(productParent);
        // A row in use must leave the stale list, or the last loop would destroy it. The row
        // variable is a copy of the reference, since erasing invalidates the iterator it came
        // from. For a new row this removes nothing.
        std::erase(stale, row);
        row->Initialize(line);
        initializedEntries.push_back(row);
    }
    for (const auto& row : stale)
        row->Object().Destroy();
}

void CartControl::Redraw() {
    UpdateContent(*ProductManager::Instance()->GetStoreCart());
}

void CartControl::Buy() {
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    const auto products = ProductManager::Instance();
    if (products->CanBuyCurrentCart()) {
        products->BuyCurrentCart();
        GameManager::Instance()->ShowInGame();
    } else {
        OfferMissingDollars(products->GetCurrentCartPrice());
        SoundEngine::Instance()->PlayClip(UIClipType::WRONG);
    }
    Redraw();
}

void CartControl::Clear() {
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    ProductManager::Instance()->ClearCurrentCart();
    Redraw();
}

void CartControl::OnDiscountClicked() {
    // Unlike Buy and Clear, this does not redraw by itself but hands Redraw over as a callback.
    ProductManager::Instance()->WatchDiscountAd({this, &CartControl::Redraw});
}

} // namespace game
