#pragma once

#include "game/core/catalogue/GeneralProduct.h"
#include "game/ui/Widgets.h"

namespace game {

/// One thing in the catalogue, with a number of boxes to put into the cart. Furniture and decorations use it as it is.
class BaseProductEntry : public Presenter {
public:
    virtual void Init(std::shared_ptr<GeneralProduct> item);
    const std::shared_ptr<GeneralProduct>& CurrentProduct() const { return currentProduct; }
    /// Draws everything anew, and puts the number of boxes back to 1.
    void UpdateData();
    virtual void RefreshNotification() {}

    void OnPlus();
    void OnMinus();
    virtual void AddToCart();

    void OnCreated() override;

protected:
    virtual void BindControls();
    virtual void ShowLocked(bool locked);
    virtual void UpdateCurrentProductData();
    virtual void UpdatePrice();
    virtual void UpdateAmount();

    Ref<Label> productName, unitPrice;
    Ref<Image> productImage; ///< May be none.

private:
    void PrepareDecorationElement();
    void Choose(int boxes);

    Ref<Label> amountText, totalPrice;
    std::shared_ptr<GeneralProduct> currentProduct;
    int currentAmount = 1; ///< Boxes.
};

} // namespace game
