#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// A moment or a length of time on the store's clock.
struct GameTimeSpan {
    static constexpr float DAY_CYCLE_IN_SECONDS = 86'400;
    static const GameTimeSpan Zero;
    static void Describe(TypeBuilder<GameTimeSpan>& type);

    constexpr GameTimeSpan() = default;
    constexpr GameTimeSpan(int day, float dayTime) : Day(day), DayTime(dayTime) {}
    explicit GameTimeSpan(TimeSpan duration);

    TimeSpan AsTimeSpan() const { return TimeSpan::FromDays(Day) + TimeSpan::FromSeconds(DayTime); }
    /// As days, hours and minutes.
    std::string ToLocalizedString() const;
    bool operator==(const GameTimeSpan&) const = default;

    int Day = 0;
    float DayTime = 0; ///< Seconds.
};

inline constexpr GameTimeSpan GameTimeSpan::Zero;

} // namespace game
