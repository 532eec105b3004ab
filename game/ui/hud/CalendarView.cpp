/*
 * Keeps the weekday and hour labels in step with the game clock. The clock is polled on each
 * update and a label is rewritten only on a change; day state and language events force a rewrite
 * in between.
 */
#include "game/ui/hud/CalendarView.h"

#include "base/text/Text.h"
#include "game/core/LocalizationManager.h"
#include "game/core/Utils.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/ui/Wording.h"

namespace game {

void CalendarView::OnStarted() {
    Bind(dayLabel, "day");
    Bind(hourLabel, "hour");
    GameTimeManager::e_OnDayStateChanged() += {this, [this](DayStateType) { ShowTime(); }};
    LocalizationManager::LanguageDidChanged() += {this, &CalendarView::ShowDay};
    // Needed here because the initial dayType may already equal the clock's, and OnUpdate would
    // then see no change.
    ShowDay();
}

void CalendarView::OnUpdate() {
    const auto clock = GameTimeManager::Instance();
    // The absolute difference also catches a clock that was set back. Starting from -1, a time of
    // 0 already counts as a change.
    if (std::abs(clock->CurrentTime() - prevTime) >= 1)
        ShowTime();
    if (clock->CurrentDayType() != dayType)
        ShowDay();
}

void CalendarView::ShowTime() {
    prevTime = GameTimeManager::Instance()->CurrentTime();
    hourLabel->SetText(Utils::GetHourTime(prevTime));
}

void CalendarView::ShowDay() {
    dayType = GameTimeManager::Instance()->CurrentDayType();
    // The keys count from 1, so the enum value 0 reads DAY_1.
    dayLabel->SetText(base::ToUpper(Localized(fmt::format("DAY_{}", int(dayType) + 1))));
}

} // namespace game
