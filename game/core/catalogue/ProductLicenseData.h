#pragma once

#include "game/core/catalogue/ProductData.h"

namespace game {

/// The right to order a set of products. Its price is the unit price.
class ProductLicenseData : public GeneralProduct {
public:
    static void Describe(TypeBuilder<ProductLicenseData>& type);

    int LicenseId() const { return ProductId(); }
    std::string GetName() const override { return "UI_LICENSE"; }
    const std::vector<std::shared_ptr<ProductData>>& LicensedProducts() const { return licensedProducts; }

    bool IsUnlocked() const override;
    void SetUnlocked() const;
    /// From 0.
    int RequiredStoreLevel() const { return requiredStoreLevel; }
    bool HasRequiredStoreLevel() const;

private:
    int requiredStoreLevel = 2;
    std::vector<std::shared_ptr<ProductData>> licensedProducts;
};

} // namespace game
