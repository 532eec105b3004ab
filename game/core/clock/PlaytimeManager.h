#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// Reports each real minute of play to the quests.
class PlaytimeManager : public Component {
    void OnUpdate() override;

    int playtimeMinutes = 0;
};

} // namespace game
