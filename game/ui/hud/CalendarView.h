#pragma once

#include "game/core/Enums.h"
#include "game/ui/Widgets.h"

namespace game {

/// The weekday and the time of day.
class CalendarView : public Presenter {
public:
    void OnStarted() override;

private:
    void OnUpdate() override;
    void ShowTime();
    void ShowDay();

    Ref<Label> dayLabel, hourLabel;
    float prevTime = -1; ///< Seconds of the game's day.
    DayType dayType{};
};

} // namespace game
