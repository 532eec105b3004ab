#pragma once

#include "game/core/Enums.h"
#include "game/ui/Widgets.h"

namespace game {

/// An entry of the bank: it sells a store product, or gives something for a video. Its layout has a Button "buy" and a
/// Label "price".
class IAPElementGeneral : public Presenter {
public:
    static void Describe(TypeBuilder<IAPElementGeneral>& type);

    const std::string& GetProductId() const { return productId; }
    bool IsVideo() const { return isVideo; }
    virtual bool IsConsumable() const { return true; }

    void UpdatePrice(std::string text);
    void PerformPurchase();

protected:
    void OnCreated() override;
    virtual int GetAdditionalAmount() const { return 1; }

private:
    void UpdateLabels();

    std::string productId;
    bool isVideo = false;
    RewardedType videoType = RewardedType::ADDITIONAL_DOLLARS_10;

    Ref<Label> price;
    std::string storePrice = "?"; ///< The store may answer before the entry is first shown.
};

} // namespace game
