/*
 * Links products to their licences at creation, answers catalogue queries, and carries the
 * shopping cart from filling to purchase. Cart changes create the cart if needed and then show it
 * on the computer's shop screen. An earned discount is a flag here, applied whenever the price is
 * read and used up by the next purchase.
 */
#include "game/core/catalogue/ProductManager.h"

#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/orders/StoreCart.h"
#include "game/ui/computer/ProductStoreView.h"
#include "game/ui/computer/ShopScreen.h"

namespace game {

void ProductManager::Describe(TypeBuilder<ProductManager>& type) {
    type.Field("licensedProducts", &ProductManager::licensedProducts);
}

void ProductManager::OnCreated() {
    Singleton::OnCreated();
    for (const auto& license : licensedProducts) {
        for (const auto& product : license->LicensedProducts()) {
            // A plain pointer: the licence stays alive through licensedProducts. For a product in
            // several licences, the last one listed remains linked.
            product->SetProductLicense(license.get());
            // emplace keeps the first product for an id and ignores later ones.
            productMap.emplace(product->ProductId(), product);
        }
    }
}

std::shared_ptr<ProductData> ProductManager::GetProductData(int id) const {
    const auto found = productMap.find(id);
    return found != productMap.end() ? found->second : nullptr;
}

ProductManager::Products ProductManager::GetAllProducts() const {
    Products all;
    for (const auto& license : licensedProducts)
        std::ranges::copy(license->LicensedProducts(), std::back_inserter(all));
    return all;
}

ProductManager::Products ProductManager::GetAllUnlockedProducts() const {
    Products unlocked;
    for (const auto& license : licensedProducts) {
        if (license->IsUnlocked())
            std::ranges::copy(license->LicensedProducts(), std::back_inserter(unlocked));
    }
    return unlocked;
}

void ProductManager::UnlockLicense(const std::shared_ptr<ProductLicenseData>& license) {
    // Saved first, so that the screen refreshes and the event's listeners below already find the
    // licence unlocked.
    license->SetUnlocked();
    StoreLevelManager::Instance()->SetLastUnlockedLicense(*license);
    Hub().shopScreen->RefreshStoreProducts(license->LicensedProducts());
    Hub().shopScreen->RefreshNotifications();
    OnNewLicenseBought(license);
}

Ref<ShopProduct> ProductManager::SpawnProduct(const std::shared_ptr<ProductData>& product) const {
    const Ref<ShopProduct> unit = product->ProductTemplate().Instantiate<ShopProduct>();
    unit->SetProductData(product);
    return unit;
}

void ProductManager::InitCart() {
    if (!cart)
        cart = std::make_shared<StoreCart>();
}

void ProductManager::AddToCart(const std::shared_ptr<GeneralProduct>& product, int amount) {
    InitCart();
    cart->AddToCart(product, amount);
    ShowCart();
}

void ProductManager::RemoveFromCart(const std::shared_ptr<GeneralProduct>& product, int amount) {
    InitCart();
    cart->RemoveFromCart(product, amount);
    ShowCart();
}

void ProductManager::ClearCurrentCart() {
    // Replaces the cart instead of emptying it, so a copy of the old pointer still holds the old
    // contents.
    cart = std::make_shared<StoreCart>();
    ShowCart();
}

void ProductManager::ShowCart() const {
    Hub().shopScreen->productStoreView->UpdateCartValue(*cart);
}

float ProductManager::GetCurrentCartPrice() const {
    // With the discount a cart of 50 costs 40; without a cart the price is 0.
    return cart ? cart->GetPrice() * (discountActive ? 1 - AdDiscount : 1) : 0;
}

bool ProductManager::CanBuyCurrentCart() const {
    return cart && DataSaver::Instance()->HasEnoughMoney(GetCurrentCartPrice());
}

void ProductManager::BuyCurrentCart() {
    // Lives until the function returns, so the payment, the orders and the event's listeners all
    // run within it.
    const DataSaver::Transaction transaction;
    InitCart();
    // The price must be taken before the discount is dropped and the cart replaced. Whether the
    // money suffices is for the caller to ask through CanBuyCurrentCart.
    GameManager::Instance()->DecreaseDollars(GetCurrentCartPrice());
    discountActive = false;
    cart->ConfirmNewOrders();
    ClearCurrentCart();
    OnStoreCartBought();
}

void ProductManager::WatchDiscountAd(Callback<> onSuccess) {
    // Holds its own copy of onSuccess, so it can run after this function has returned. The flag is
    // set first, so onSuccess already sees the reduced price.
    const auto grant = [this, onSuccess] {
        discountActive = true;
        onSuccess();
    };
    GameManager::Instance()->ShowRewarded(RewardedType::DAY_SUMMARY_BONUS, 1, {this, grant}, {});
}

} // namespace game
