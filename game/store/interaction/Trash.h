#pragma once

#include "game/store/interaction/Interactable.h"

namespace game {

/// Litter on the floor, which a tap collects.
class Trash : public Interactable {
public:
    void OnInteractionAction(InteractionSystem& system) override;
};

} // namespace game
