#pragma once

#include "game/core/flow/GameManager.h"
#include "game/store/interaction/Interactable.h"
#include "game/store/interaction/InteractionSystem.h"

namespace game {

/// Where the player orders and manages.
class Computer : public Interactable {
public:
    // Behind the counter a tap is meant for the goods and the payment: the computer, drawn far off behind the customer,
    // would otherwise open on a tap that missed the money in their hand.
    void OnInteraction(InteractionSystem& system) override {
        if (!system.CurrentCheckout())
            Interactable::OnInteraction(system);
    }
    void OnInteractionAction(InteractionSystem&) override { GameManager::Instance()->OpenComputer(); }
};

} // namespace game
