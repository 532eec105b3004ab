#pragma once

#include "engine/ui/Slider.h"
#include "game/ui/hub/BaseUIScreen.h"

namespace game {

class ProductData;
class ScaledObject;

/// Sets one product's selling price. A price well above the market's costs gems.
class EditPriceScreen : public BaseUIScreen {
public:
    /// The price step for products whose market price is below a limit.
    struct PriceRoundingThreshold {
        static void Describe(base::TypeBuilder<PriceRoundingThreshold>& type);

        float maxPrice = 0;
        float rounding = 0.01f;
    };

    static void Describe(base::TypeBuilder<EditPriceScreen>& type);

    void Init(std::shared_ptr<ProductData> product);
    /// The slider's price, snapped down to the step.
    float GetCurrentPrice() const;
    void ValueChangeCheck();
    void HandlePlus() { StepBy(currentRoundingThreshold.rounding); }
    void HandleMinus() { StepBy(-currentRoundingThreshold.rounding); }
    void ConfirmPrice();
    void Close();

    void OnCreated() override;

private:
    /// Stops the market price's pulse and goes back to the store.
    void ReturnToGame();
    void UpdatePrice();
    void UpdateProfit();
    void StepBy(float step);
    void MoveSliderTo(float value);

    Ref<Label> price, cost, marketPriceText, profit, productName, premiumPrice;
    Ref<Image> productImage;
    Ref<engine::Slider> slider;
    Ref<ScaledObject> scaled;
    std::vector<PriceRoundingThreshold> roundingThresholds; ///< Ascending; the last serves for everything above.

    std::shared_ptr<ProductData> editedProduct;
    PriceRoundingThreshold currentRoundingThreshold;
    float minValue = 0.01f;
    float maxValue = 7;
    float marketPrice = 1;
    float referencePriceFactor = 1; ///< Up to this share of the market price there is no surcharge.
    int premiumValue = 0;
};

} // namespace game
