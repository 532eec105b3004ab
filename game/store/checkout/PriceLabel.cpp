/*
 * Shows a shelf's price and, when tapped, asks the GameManager to open the price editor for the
 * product now on that shelf.
 */
#include "game/store/checkout/PriceLabel.h"

#include "base/types/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "game/core/flow/GameManager.h"
#include "game/store/furniture/Shelf.h"
#include "game/ui/Wording.h"

namespace game {

void PriceLabel::Describe(TypeBuilder<PriceLabel>& type) {
    type.Base<Interactable>()
        .Field("price", &PriceLabel::price)
        .Field("collider", &PriceLabel::collider)
        .Field("meshRenderer", &PriceLabel::meshRenderer)
        .Field("standardMat", &PriceLabel::standardMat)
        .Field("noPriceMat", &PriceLabel::noPriceMat);
}

void PriceLabel::UpdatePrice(float value, bool notAcceptable) {
    meshRenderer->SetMaterial(0, notAcceptable ? noPriceMat : standardMat);
    // A price of zero or less also gets the dash, but keeps the standard material unless it is
    // marked as not acceptable.
    price->SetText(value > 0 && !notAcceptable ? DollarText(value) : "-");
}

void PriceLabel::SetColliderEnabled(bool enabled) {
    collider->SetEnabled(enabled);
}

void PriceLabel::OnInteractionAction(InteractionSystem&) {
    // Init must have set the shelf before the first tap. The product is looked up at each tap, so
    // it follows a change of stock.
    GameManager::Instance()->ShowPriceChangeLabel(currentShelf->CurrentProductData());
}

} // namespace game
