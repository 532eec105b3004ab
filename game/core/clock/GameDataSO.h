#pragma once

#include "base/types/TypeBuilder.h"

namespace game {

/// The hours of a store day.
class GameDataSO {
public:
    /// Seconds since midnight.
    struct DayTimes {
        float start;
        float end;
    };

    static void Describe(base::TypeBuilder<GameDataSO>& type) {
        type.Field("dayStartTime", &GameDataSO::dayStartTime).Field("dayEndTime", &GameDataSO::dayEndTime);
    }

    DayTimes GetDayTimesData() const { return {dayStartTime, dayEndTime}; }

private:
    float dayStartTime = 0;
    float dayEndTime = 0;
};

} // namespace game
