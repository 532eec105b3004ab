#include "game/ui/hud/ProductPreview.h"

#include "game/core/CardboxGeneral.h"
#include "game/core/GeneralProduct.h"
#include "game/ui/Wording.h"

namespace game {

void ProductPreview::OnCreated() {
    Bind(root, "card");
    Bind(productName, "name");
    Bind(productAmount, "amount");
    Bind(productIcon, "icon");
    Hide();
}

void ProductPreview::Show(Ref<CardboxGeneral> cardbox) {
    const auto product = cardbox->GetProductData();
    productName->SetText(product->GetName());
    productAmount->SetText(fmt::format("x{}", product->AmountInBox()));
    productIcon->SetPicture(product->ProductSprite());
    root->SetActive(true);
}

} // namespace game
