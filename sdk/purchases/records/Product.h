#pragma once

#include "sdk/purchases/IPurchase.h"

namespace Halvern::InAppPurchases {

/// An entry of a store's catalogue. It starts with what the configuration says; the store adds the price.
class Product : public IProduct {
public:
    explicit Product(Ref<IInAppPurchasesProvider> provider) : provider(provider) {}
    Product(Ref<IInAppPurchasesProvider> provider, std::string productId, std::string storeProductId,
            ProductType type = ProductType::Consumable)
        : provider(provider), id(std::move(productId)), storeId(std::move(storeProductId)), type(type) {}

    Ref<IInAppPurchasesProvider> Provider() const override { return provider; }
    std::string Id() const override { return id; }
    std::string StoreId() const override { return storeId; }
    bool Initialized() const override { return initialized; }
    std::string Price() const override { return price; }
    std::string TrimmedPrice() const override { return trimmedPrice; }
    double PriceAmount() const override { return priceAmount; }
    std::string CurrencyCode() const override { return currencyCode; }
    ProductType Type() const override { return type; }
    std::string OriginalJson() const override { return originalJson; }

    void Update(ProductType value) { type = value; }
    /// Takes over whatever the other description knows.
    void Update(const IProduct& other);
    void TrimPrice();
    /// The numeric part of a formatted price. None unless it has at least two digits.
    static NullableText TrimPrice(std::string_view text);
    std::string ToString() const;

protected:
    /// From the store's word for it.
    virtual ProductType ResolveProductType(std::string_view) const { return ProductType::None; }

    Ref<IInAppPurchasesProvider> provider;
    std::string id;
    std::string storeId;
    bool initialized = false;
    std::string price;
    std::string trimmedPrice;
    double priceAmount = 0;
    std::string currencyCode;
    ProductType type = ProductType::None;
    std::string originalJson;
};

} // namespace Halvern::InAppPurchases
