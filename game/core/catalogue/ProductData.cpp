/*
 * Registers the fields of products, their classes and their brands, and answers questions about a
 * product's price, storage and availability. The player's price is not held in the product but
 * read from and written to DataSaver under the product's id, so DataSaver must exist before any
 * price is asked for. Labels go through LocalizationManager, and availability is left to the
 * licence.
 */
#include "game/core/catalogue/ProductData.h"

#include "game/core/LocalizationManager.h"
#include "game/core/catalogue/ProductLicenseData.h"
#include "game/core/save/DataSaver.h"

namespace game {
namespace {

// Both by StorageType.
constexpr std::array storageTypeNames = {"FURNITURE_SHELF",
                                         "FURNITURE_FRIDGE",
                                         "FURNITURE_FREEZER",
                                         "FURNITURE_CHECKOUT",
                                         "FURNITURE_SUNGLASS_STAND",
                                         "FURNITURE_WOODEN_BOXES",
                                         ""};
// Indexed by the enum's number, so the order must follow StorageType. A new storage type needs an
// entry in both arrays, or at() throws.
constexpr std::array destinations = {"HINT_PLACE_ON_THE_SHELF",
                                     "HINT_PLACE_IN_THE_FRIDGE",
                                     "HINT_PLACE_IN_THE_FREEZER",
                                     "",
                                     "HINT_PLACE_ON_THE_STAND",
                                     "HINT_PLACE_IN_THE_WOODEN_BOX",
                                     ""};

} // namespace

void ProductClassData::Describe(TypeBuilder<ProductClassData>& type) {
    type.Field("productClassName", &ProductClassData::productClassName);
}

void ProductProducerData::Describe(TypeBuilder<ProductProducerData>& type) {
    type.Field("productProducerName", &ProductProducerData::productProducerName);
}

void ProductData::Describe(TypeBuilder<ProductData>& type) {
    type.Base<GeneralProduct>();
    type.Field("productClass", &ProductData::productClass).Field("productProducer", &ProductData::productProducer);
    type.Field("shelfPlacingType", &ProductData::shelfPlacingType).Field("storageType", &ProductData::storageType);
    type.Field("marketPrice", &ProductData::marketPrice).Field("jumpHeight", &ProductData::jumpHeight);
    type.Field("premiumPriceFactor", &ProductData::premiumPriceFactor);
    type.Field("maxPriceFactor", &ProductData::maxPriceFactor)
        .Field("affordableFactor", &ProductData::affordableFactor);
}

std::string ProductData::StorageTypeName() const {
    return LocalizationManager::GetLocalizedString(storageTypeNames.at(static_cast<int>(storageType)), true);
}

std::string ProductData::GetDestinationLabel() const {
    return LocalizationManager::GetLocalizedString(destinations.at(static_cast<int>(storageType)), true);
}

float ProductData::MyStorePrice() const {
    // A saved price of 0 means that none has been set, so setting 0 brings the unit price back.
    const float saved = DataSaver::Instance()->GetProductPrice(ProductId());
    return saved != 0 ? saved : GetPrice();
}

void ProductData::SetMyStorePrice(float price) const {
    DataSaver::Instance()->SetProductPrice(ProductId(), price);
}

bool ProductData::HasAvailablePrice() const {
    const float saved = DataSaver::Instance()->GetProductPrice(ProductId());
    // Reads the saved price directly, since MyStorePrice would hide a missing one behind the unit
    // price. With the default factor of 2 and market price of 2.99 the limit is 5.98, so 5 passes
    // and 6 does not.
    return saved > 0 && saved < affordableFactor * marketPrice;
}

float ProductData::GetProductBuyWeight() const {
    const float price = MyStorePrice();
    // Half the market price weighs 2, twice the market price 0.5. The 0.01 keeps the divisor above
    // zero.
    return marketPrice / (price > 0 ? price : 0.01f);
}

bool ProductData::IsUnlocked() const {
    // A product that no licence has claimed counts as unlocked. ProductManager sets the link when
    // it is created.
    return !productLicense || productLicense->IsUnlocked();
}

} // namespace game
