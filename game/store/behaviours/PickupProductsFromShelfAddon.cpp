/*
 * Moves a unit from a shelf back into a box in the player's hands. CheckCanGetProductFromThisShelf
 * judges by what the hands hold, and TryPickupProductFromShelf does the move without repeating
 * that check, so a caller has to ask first. The shelf unit itself never enters the box: a new unit
 * of the same product is made there, and the old one is announced through the shared event and
 * then destroyed.
 */
#include "game/store/behaviours/PickupProductsFromShelfAddon.h"

#include "game/core/catalogue/ProductData.h"
#include "game/store/cardboxes/Cardbox.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"

namespace game {
namespace {

base::ProcessState<Event<Ref<ShopProduct>>> pickedUpProduct;

void SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(const std::shared_ptr<ProductData>& product, int count) {
    const Ref<CardboxGeneral> box = Environment::Instance()->SpawnCardbox(product->CardboxTemplate(), product, count);
    box->Open();
    box->Grab(true);
}

} // namespace

Event<Ref<ShopProduct>>& PickupProductsFromShelfAddon::PickedUpProduct() {
    return *pickedUpProduct;
}

bool PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(const ShopProduct& product,
                                                                   InteractionSystem& system) {
    if (!system.CurrentGrabbedObject())
        return true;
    const Ref<Cardbox> box = system.CurrentGrabbedObject().As<Cardbox>();
    if (!box || !box->IsOpened())
        return false;
    const GeneralProduct& held = *box->GetProductData();
    const ProductData& wanted = *product.GetProductData();
    // An empty box may switch to another product, but only to one that uses the same box template.
    // A box with units in it takes only the very same data object, as the addresses are compared.
    // If AmountInBox is 12, a box with 11 units passes and one with 12 does not.
    return box->GetProductsNumber() < held.AmountInBox() && held.CardboxTemplate() == wanted.CardboxTemplate() &&
           (!box->HasProducts() || &held == &wanted);
}

bool PickupProductsFromShelfAddon::TryPickupProductFromShelf(ShopProduct& product) {
    const Ref<Shelf> shelf = FindProductShelf(product);
    if (!shelf)
        return false;
    shelf->RemoveProduct(product);
    if (const auto box = InteractionSystem::Instance()->CurrentGrabbedObject().As<Cardbox>())
        box->AddProductInstant(product.GetProductData());
    else
        SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(product.GetProductData(), 1);
    // Listeners get the old unit while it still exists, so its destruction has to come after the
    // event.
    PickedUpProduct()(product);
    product.Object().Destroy();
    return true;
}

Ref<Shelf> PickupProductsFromShelfAddon::FindProductShelf(const ShopProduct& product) {
    for (const Ref<Cupboard>& cupboard : Environment::Instance()->GetSupermarket()->GetCupboards()) {
        for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
            // Looks for this one unit by address, so another unit of the same product on a
            // different shelf does not match.
            if (std::ranges::any_of(shelf->Products(), [&](const auto& unit) { return unit.Get() == &product; }))
                return shelf;
        }
    }
    return nullptr;
}

// Goes through the spots in their stored order, so a gap near the start is filled first. With
// units on the second and third spots, the first is returned.
Ref<SceneObject> PickupProductsFromShelfAddon::FindFirstFreeSpot(const Cardbox& box) {
    for (const Ref<SceneObject>& spot : box.Spots()) {
        if (std::ranges::none_of(box.Products(),
                                 [&](const auto& unit) { return !unit->MySpot() || unit->MySpot() == spot; }))
            return spot;
    }
    return nullptr;
}

} // namespace game
