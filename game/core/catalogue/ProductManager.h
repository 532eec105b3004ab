#pragma once

#include "game/core/Singleton.h"
#include "game/core/catalogue/ProductLicenseData.h"

#include <unordered_map>

namespace game {

class ShopProduct;
class StoreCart;

/// The products that the store may sell, and the computer's shopping cart.
class ProductManager : public Singleton<ProductManager> {
public:
    using Products = std::vector<std::shared_ptr<ProductData>>;
    static constexpr float AdDiscount = 0.2f;
    static void Describe(TypeBuilder<ProductManager>& type);

    Event<std::shared_ptr<ProductLicenseData>> OnNewLicenseBought;
    Event<> OnStoreCartBought;

    const std::vector<std::shared_ptr<ProductLicenseData>>& LicensedProducts() const { return licensedProducts; }
    /// May be none.
    std::shared_ptr<ProductData> GetProductData(int id) const;
    /// Licence by licence; a product of two licences is listed twice.
    Products GetAllProducts() const;
    Products LoadAllProducts() const { return GetAllProducts(); }
    Products GetAllUnlockedProducts() const;
    /// The caller has taken the payment.
    void UnlockLicense(const std::shared_ptr<ProductLicenseData>& license);
    /// One unit, as a new object.
    Ref<ShopProduct> SpawnProduct(const std::shared_ptr<ProductData>& product) const;

    void InitCart();
    /// None before InitCart.
    const std::shared_ptr<StoreCart>& GetStoreCart() const { return cart; }
    void AddToCart(const std::shared_ptr<GeneralProduct>& product, int amount);
    void RemoveFromCart(const std::shared_ptr<GeneralProduct>& product, int amount);
    /// Keeps an earned discount.
    void ClearCurrentCart();
    /// With the discount.
    float GetCurrentCartPrice() const;
    bool CanBuyCurrentCart() const;
    void BuyCurrentCart();

    bool DiscountActive() const { return discountActive; }
    void WatchDiscountAd(Callback<> onSuccess);

private:
    void OnCreated() override;
    void ShowCart() const;

    std::vector<std::shared_ptr<ProductLicenseData>> licensedProducts;
    std::unordered_map<int, std::shared_ptr<ProductData>> productMap;
    std::shared_ptr<StoreCart> cart;
    bool discountActive = false;
};

} // namespace game
