/*
 * Converts between a plain TimeSpan, the pair of day and seconds, and localized text.
 */
#include "game/core/clock/GameTimeSpan.h"

#include "base/types/TypeBuilder.h"
#include "game/core/LocalizationManager.h"

namespace game {

void GameTimeSpan::Describe(TypeBuilder<GameTimeSpan>& type) {
    type.Field("Day", &GameTimeSpan::Day).Field("DayTime", &GameTimeSpan::DayTime);
}

// Day is declared first, so it is set before DayTime subtracts it: 90,000 seconds become day 1 and
// 3,600 seconds.
GameTimeSpan::GameTimeSpan(TimeSpan duration)
    : Day(static_cast<int>(duration.TotalDays())),
      DayTime(static_cast<float>(duration.TotalSeconds()) - static_cast<float>(Day) * DAY_CYCLE_IN_SECONDS) {}

std::string GameTimeSpan::ToLocalizedString() const {
    // Day 1 with 5,400 seconds is 1,530 minutes, passed on as 1, 1 and 30.
    const auto minutes = static_cast<int>(AsTimeSpan().TotalMinutes());
    return LocalizationManager::GetLocalizedStringParams("UI_GAME_TIME_SPAN_FMT",
                                                         {minutes / (24 * 60), minutes / 60 % 24, minutes % 60});
}

} // namespace game
