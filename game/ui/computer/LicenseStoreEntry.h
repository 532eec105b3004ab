#pragma once

#include "engine/scene/Template.h"
#include "game/ui/computer/BaseProductEntry.h"

namespace game {

class ProductLicenseData;

/// The picture of one product of a licence.
class LicenseProductIcon : public Presenter {
public:
    /// Neighbours stand higher and lower in turn.
    void SetProduct(const std::string& sprite, int index);

private:
    static constexpr float YOffset = 16;
};

/// A licence, which is bought at once and not through the cart.
class LicenseStoreEntry : public BaseProductEntry {
public:
    void AddToCart() override;
    void RefreshNotification() override;
    bool IsNew() const;

private:
    const ProductLicenseData& License() const;
    void BindControls() override;
    void ShowLocked(bool locked) override;
    void UpdateCurrentProductData() override;
    void UpdatePrice() override {}
    void UpdateAmount() override {}
    void UpdateUnlocked(bool unlocked);

    Ref<Label> requiredLevel;
    Ref<Button> buyButton;
    Ref<SceneObject> productsParent, ownedObject, notification;
    Template iconTemplate{"templates/ui/LicenseProductIcon"};
    std::vector<Ref<LicenseProductIcon>> productsRows;
};

} // namespace game
