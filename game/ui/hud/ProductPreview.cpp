/*
 * Fills a card with the name, box amount and picture of a cardbox's product. Only the card is
 * switched on and off, not the presenter's own object.
 */
#include "game/ui/hud/ProductPreview.h"

#include "game/core/catalogue/GeneralProduct.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/ui/Wording.h"

namespace game {

void ProductPreview::OnCreated() {
    Bind(root, "card");
    Bind(productName, "name");
    Bind(productAmount, "amount");
    Bind(productIcon, "icon");
    // Must follow the binding of root, which Hide uses.
    Hide();
}

void ProductPreview::Show(Ref<CardboxGeneral> cardbox) {
    const auto product = cardbox->GetProductData();
    productName->SetText(Localized(product->GetName()));
    productAmount->SetText(fmt::format("x{}", product->AmountInBox()));
    productIcon->SetPicture(product->ProductSprite());
    root->SetActive(true);
}

} // namespace game
