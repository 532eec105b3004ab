#pragma once

#include "base/OrderedMap.h"
#include "engine/render/Gradient.h"
#include "game/core/Singleton.h"
#include "game/core/clock/GameTimeSpan.h"
#include "game/core/save/ISavable.h"

namespace game {

/// One stretch of the day and the light that it reaches at its end.
struct TimeOfDayData {
    static void Describe(TypeBuilder<TimeOfDayData>& type);
    bool IsTimeOfDayFinished(float fraction) const { return fraction >= TimeOfDayEndDayState; }

    game::TimeOfDayType TimeOfDayType = game::TimeOfDayType::Morning;
    float TimeOfDayEndDayState = 1; ///< From 0 at opening time to 1 at night.
    float LightIntensity = 1;
    float SkyboxExposure = 1;
    float SkyboxAtmosphereThickness = 1;
};

/// The store's clock. It runs from opening time to night, lights the world accordingly and owns the time scale.
class GameTimeManager : public Singleton<GameTimeManager>, public ISavable {
public:
    static constexpr float DAY_CYCLE_IN_SECONDS = GameTimeSpan::DAY_CYCLE_IN_SECONDS;
    static void Describe(TypeBuilder<GameTimeManager>& type);

    /// Also raised when the save is loaded.
    static Event<DayStateType>& e_OnDayStateChanged();

    /// Seconds since midnight.
    float CurrentTime() const { return currentTime; }
    void SetCurrentTime(float seconds) { currentTime = seconds; }
    /// From 0.
    int CurrentDayNumber() const { return dayNumber; }
    DayType CurrentDayType() const { return static_cast<DayType>(static_cast<unsigned>(dayNumber) % 7); }
    DayStateType CurrentDayState() const { return dayState; }
    const TimeOfDayData& CurrentTimeOfDay() const { return timeOfDayDatas.at(currentBand); }
    GameTimeSpan Now() const { return {dayNumber, currentTime}; }
    /// Rounded up.
    int HoursToNight() const;

    /// Moves the clock and the save on to the next morning, while the night goes on until HandleNextDay.
    void PrepareNextDay();
    /// Starts the next day, and moves to it first unless PrepareNextDay has.
    void HandleNextDay();
    void ChangeDayState(DayStateType state, bool save);
    /// Puts the time into the save; force also writes it to disk.
    void SaveData(bool force) override;

    bool IsPaused() const { return paused; }
    void Pause() { paused = true; }
    void Unpause() { paused = false; }

    /// The time scale is the product of every caller's factor.
    void AddTimeScaleModifier(const void* caller, float factor);
    void RemoveTimeScaleModifier(const void* caller);

    /// Jumps to the end of that stretch of the day.
    void DebugSetTimeOfDayType(TimeOfDayType type);

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDataLoaded();
    bool WaitsForFirstOpening() const;
    void AdvanceTime();
    void UpdateLighting();
    void ApplyTimeScale() const;

    float timeMultiplier = 90; ///< Seconds on the store's clock for each second of game time.
    engine::Gradient skyGradient, equatorGradient, groundGradient, lightGradient;
    std::vector<TimeOfDayData> timeOfDayDatas;

    float currentTime = 18'015;
    int dayNumber = 0;
    bool nextDayPrepared = false;
    DayStateType dayState = DayStateType::Day;
    std::size_t currentBand = 0;
    bool paused = false;
    bool timeloaded = false;
    float prevSaved = 0; ///< The time that the save was last given.
    base::OrderedMap<const void*, float> timeScaleModifiers;
};

} // namespace game
