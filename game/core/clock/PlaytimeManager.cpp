/*
 * Compares whole minutes of real time on each update, so passing from 59 to 60 seconds reports one
 * minute.
 */
#include "game/core/clock/PlaytimeManager.h"

#include "game/core/quests/QuestsManager.h"

namespace game {

void PlaytimeManager::OnUpdate() {
    const int minutes = static_cast<int>(Clock::RealTime() / 60);
    if (std::exchange(playtimeMinutes, minutes) < minutes)
        QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::PlayMinutes, 1);
}

} // namespace game
