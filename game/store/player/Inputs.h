#pragma once

#include "engine/input/ActionMap.h"

namespace game {

/// The player's action map: walking on `Move`, looking on `Rotate`, whichever controls feed them.
class Inputs {
public:
    /// Takes the "Player" map of the document; throws base::FormatError when it or one of its actions is missing.
    explicit Inputs(const base::Json& document);
    Inputs(const Inputs&) = delete;
    Inputs& operator=(const Inputs&) = delete;

    /// The actions of the "Player" map.
    class PlayerActions {
    public:
        /// Two axes, y forward; no longer than 1.
        const engine::InputAction& Move() const { return *move; }
        /// Two axes, y up; no longer than 1.
        const engine::InputAction& Rotate() const { return *rotate; }

    private:
        friend class Inputs;
        engine::InputAction* move = nullptr;
        engine::InputAction* rotate = nullptr;
    };

    const PlayerActions& Player() const { return player; }
    /// Disabled actions read zero.
    void Enable() { map.SetEnabled(true); }
    void Disable() { map.SetEnabled(false); }

private:
    engine::ActionMap map;
    PlayerActions player;
};

} // namespace game
