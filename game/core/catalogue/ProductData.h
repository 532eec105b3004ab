#pragma once

#include "game/core/catalogue/GeneralProduct.h"

namespace game {

class ProductLicenseData;

/// What a product is, whoever makes it.
struct ProductClassData {
    static void Describe(TypeBuilder<ProductClassData>& type);
    std::string productClassName = "Cereal"; ///< A string key.
};

/// A brand.
struct ProductProducerData {
    static void Describe(TypeBuilder<ProductProducerData>& type);
    std::string productProducerName = "Zadudaza";
};

/// Something that the store sells.
class ProductData : public GeneralProduct {
public:
    static void Describe(TypeBuilder<ProductData>& type);

    std::string GetName() const override { return ProductClassName(); }
    const std::string& ProductClassName() const { return productClass.productClassName; }
    const std::string& ProductProducerName() const { return productProducer->productProducerName; }

    game::StorageType StorageType() const { return storageType; }
    game::ShelfPlacingType ShelfPlacingType() const { return shelfPlacingType; }
    /// Both are in the player's language.
    std::string StorageTypeName() const;
    std::string GetDestinationLabel() const;

    float MarketPrice() const { return marketPrice; }
    /// Above this multiple of the market price, setting a price costs premium currency.
    float PremiumPriceFactor() const { return premiumPriceFactor; }
    float MaxPriceFactor() const { return maxPriceFactor; }
    /// The player's price; the unit price until one is set.
    float MyStorePrice() const;
    void SetMyStorePrice(float price) const;
    /// A price has been set, and customers would pay it.
    bool HasAvailablePrice() const;
    /// How much of a bargain the player's price is: the market price over it.
    float GetProductBuyWeight() const;

    bool IsUnlocked() const override;
    /// May be null.
    const ProductLicenseData* ProductLicense() const { return productLicense; }
    void SetProductLicense(const ProductLicenseData* license) { productLicense = license; }

private:
    ProductClassData productClass;
    std::shared_ptr<ProductProducerData> productProducer = std::make_shared<ProductProducerData>();
    game::ShelfPlacingType shelfPlacingType{};
    float marketPrice = 2.99f;
    game::StorageType storageType{};
    float jumpHeight = 0.1f; ///< Metres.
    float premiumPriceFactor = 1.01f;
    float maxPriceFactor = 1.5f;
    float affordableFactor = 2;
    const ProductLicenseData* productLicense = nullptr;
};

} // namespace game
