#include "game/store/customers/PaymentObject.h"

#include "base/types/TypeBuilder.h"
#include "engine/tween/PoseTweens.h"
#include "game/store/customers/StoreClient.h"

namespace game {

void PaymentObject::Describe(TypeBuilder<PaymentObject>& type) {
    type.Base<Interactable>().Field("paymentType", &PaymentObject::paymentType);
}

void PaymentObject::Init(Ref<StoreClient> client) {
    storeClient = client;
    ShowOutline(true);
}

void PaymentObject::EnableInteraction() {
    SetCanInteract(true);
    canInteractWithoutAim = true;
    ShowOutline(true);
}

void PaymentObject::DisableInteraction() {
    SetCanInteract(false);
    canInteractWithoutAim = false;
    ShowOutline(false);
}

void PaymentObject::OnInteractionAction(InteractionSystem&) {
    // The payment screens work on the counter that the player stands at, and could not be closed from anywhere else.
    if (!storeClient->IsServedByPlayer())
        return;
    DisableInteraction();
    if (paymentType == CheckoutType::Card) {
        storeClient->PayByCard(Object());
    } else {
        engine::TweenScale(Object(), Vec3::Zero, 0.3f);
        storeClient->PayByCash();
        Object().DestroyAfter(0.4f);
    }
}

} // namespace game
