#pragma once

#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"

namespace game {

/// Something the player can do, as a button or the bottom message names it.
struct ActionData {
    static void Describe(TypeBuilder<ActionData>& type);

    game::ActionType ActionType() const { return actionType; }
    /// A string key.
    const std::string& ActionName() const { return actionName; }

    game::ActionType actionType{};
    std::string actionName = "Pick up";
};

using Actions = std::vector<std::shared_ptr<ActionData>>;

/// A line in the HUD's list of things that need the player's attention.
struct CTAMessage {
    static void Describe(TypeBuilder<CTAMessage>& type);

    std::string MessageKey;
    std::string Icon;
};

} // namespace game
