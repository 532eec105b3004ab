/*
 * Moves a unit between its places with tweens and switches what the player may do with it at each.
 * PlaceOnSpot and MoveTo stop the running tweens, start their own and set the location.
 * PlaceOnSpot also drops the checkout, so SetReadyForCheckout has to come after it. HandleScanned
 * uses up that checkout, reports the scan and lets the unit destroy itself after its flight.
 */
#include "game/store/checkout/ShopProduct.h"

#include "base/types/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/catalogue/ProductData.h"
#include "game/store/behaviours/PickupProductsFromShelfAddon.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/interaction/InteractionSystem.h"

namespace game {
namespace {

constexpr float BaggingTime = 0.5f;

} // namespace

void ShopProduct::Describe(TypeBuilder<ShopProduct>& type) {
    type.Base<Interactable>()
        .Field("jumpTime", &ShopProduct::jumpTime)
        .Field("useOwnOutline", &ShopProduct::useOwnOutline);
}

void ShopProduct::PlaceOnSpot(Ref<SceneObject> anchor, Location next, float jumpHeight, bool immediate,
                              bool enableCollider) {
    location = next;
    myCheckout = {};
    // In the anchor's space, so that it still lands there when the box or the cupboard moves meanwhile.
    engine::KillTweens(Object());
    Object().SetParent(anchor, !immediate);
    if (immediate) {
        Object().SetLocalPosition({});
        Object().SetLocalRotation({});
    } else {
        engine::TweenLocalJump(Object(), {}, jumpHeight, jumpTime);
        engine::TweenLocalRotation(Object(), {}, jumpTime);
    }
    if (enableCollider)
        SetColliderEnabled(true);

    const bool stocked = next == Location::InCardbox || next == Location::OnShelf;
    // Anywhere but in a box or on a shelf the unit holds no spot and cannot be interacted with
    // until SetCanBeScanned turns that on.
    mySpot = stocked ? anchor : nullptr;
    interactionOnMouseUp = stocked;
    canInteractWithoutAim = !stocked;
    SetCanInteract(stocked);
}

// Aims at the pose the anchor has now and does not become its child, so it will not follow an
// anchor that moves during the glide.
void ShopProduct::MoveTo(Ref<SceneObject> anchor, float seconds, bool hideAtEnd) {
    engine::KillTweens(Object());
    const engine::Tween move = engine::TweenPosition(Object(), anchor->Position(), seconds);
    engine::TweenRotation(Object(), anchor->Rotation(), seconds);
    if (hideAtEnd)
        move.OnComplete({this, [this] { Object().SetActive(false); }});
    location = Location::InClientBag;
    SetCanInteract(false);
}

void ShopProduct::SetColliderEnabled(bool enabled) {
    // Looked up on first use and kept; a unit without a collider is left as it is.
    if (!collider)
        collider = Object().GetInChildren<engine::Collider>(true);
    if (collider)
        collider->SetEnabled(enabled);
}

void ShopProduct::SetCurrentPrice() {
    currentPrice = productData->MyStorePrice();
}

void ShopProduct::SetReadyForCheckout(Ref<Checkout> checkout, bool canBeScanned) {
    myCheckout = checkout;
    if (canBeScanned)
        SetCanBeScanned(true);
}

void ShopProduct::SetCanBeScanned(bool canBeScanned) {
    SetCanInteract(canBeScanned);
    ShowOutline(canBeScanned);
}

void ShopProduct::TryForceScanProduct() {
    if (myCheckout)
        HandleScanned();
    else
        LogInfo("Cannot scan product: myCheckout is not set");
}

void ShopProduct::HandleScanned() {
    // Taking the checkout out of the field makes a scan count once: a later TryForceScanProduct
    // finds none and only logs.
    const Ref<Checkout> checkout = std::exchange(myCheckout, {});
    SetCanBeScanned(false);
    // On its way to the bag it must not catch the taps meant for the next unit.
    SetColliderEnabled(false);
    // A jump onto the counter may still be running and would pull against the flight to the bag.
    engine::KillTweens(Object());
    engine::TweenPosition(Object(), checkout->CheckoutBag()->Position(), BaggingTime)
        .OnComplete({this, &ShopProduct::DestroyProduct});
    engine::TweenRotation(Object(), checkout->CheckoutBag()->Rotation(), BaggingTime);
    // Called at once, while the unit is still in flight; it exists for another half second.
    checkout->OnProductScanned(this);
}

void ShopProduct::OnInteractionAction(InteractionSystem& system) {
    // On a shelf, picking up comes first; scanning is tried only if the pickup did not happen.
    if (location == Location::OnShelf && PickupProductsFromShelfAddon::TryPickupProductFromShelf(*this))
        return;
    if (system.CanScanProduct(myCheckout))
        HandleScanned();
}

std::shared_ptr<ActionData> ShopProduct::GetDefaultAction(InteractionSystem& system) {
    if (location == Location::OnShelf && PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(*this, system))
        return system.GetAction(ActionType::PICK_UP_FROM_SHELF);
    return Interactable::GetDefaultAction(system);
}

bool ShopProduct::CanBeInteracted(InteractionSystem& system) {
    return canInteract && PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(*this, system);
}

void ShopProduct::FindOutlineImpl() {
    if (useOwnOutline)
        outline = Object().Get<engine::Outline>();
    else
        Interactable::FindOutlineImpl();
}

} // namespace game
