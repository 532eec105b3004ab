#pragma once

#include "game/store/checkout/CheckoutType.h"
#include "game/store/interaction/Interactable.h"

namespace game {

class StoreClient;

/// The cash or card that a customer holds out. Tapping it starts the payment.
class PaymentObject : public Interactable {
public:
    static void Describe(TypeBuilder<PaymentObject>& type);

    void Init(Ref<StoreClient> client);
    void EnableInteraction();
    void DisableInteraction();

    void OnInteractionAction(InteractionSystem& system) override;

private:
    CheckoutType paymentType = CheckoutType::Cash;
    Ref<StoreClient> storeClient;
};

} // namespace game
