#pragma once

#include "game/core/flow/GameManager.h"
#include "game/store/interaction/Interactable.h"

namespace game {

/// Where the player orders and manages.
class Computer : public Interactable {
public:
    void OnInteractionAction(InteractionSystem&) override { GameManager::Instance()->OpenComputer(); }
};

} // namespace game
