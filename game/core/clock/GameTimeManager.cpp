#include "game/core/clock/GameTimeManager.h"

#include "engine/render/Lights.h"
#include "game/core/clock/GameDataSO.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/world/Environment.h"

namespace game {
namespace {

constexpr float SaveInterval = 1200; ///< Seconds on the store's clock.
base::ProcessState<Event<DayStateType>> dayStateChanged;

GameDataSO::DayTimes Hours() {
    return GameManager::Instance()->GetGameData().GetDayTimesData();
}

} // namespace

void TimeOfDayData::Describe(TypeBuilder<TimeOfDayData>& type) {
    type.Field("TimeOfDayType", &TimeOfDayData::TimeOfDayType);
    type.Field("TimeOfDayEndDayState", &TimeOfDayData::TimeOfDayEndDayState);
    type.Field("LightIntensity", &TimeOfDayData::LightIntensity)
        .Field("SkyboxExposure", &TimeOfDayData::SkyboxExposure);
    type.Field("SkyboxAtmosphereThickness", &TimeOfDayData::SkyboxAtmosphereThickness);
}

void GameTimeManager::Describe(TypeBuilder<GameTimeManager>& type) {
    type.Field("timeMultiplier", &GameTimeManager::timeMultiplier)
        .Field("timeOfDayDatas", &GameTimeManager::timeOfDayDatas);
    type.Field("skyGradient", &GameTimeManager::skyGradient)
        .Field("equatorGradient", &GameTimeManager::equatorGradient);
    type.Field("groundGradient", &GameTimeManager::groundGradient)
        .Field("lightGradient", &GameTimeManager::lightGradient);
}

Event<DayStateType>& GameTimeManager::e_OnDayStateChanged() {
    return *dayStateChanged;
}

void GameTimeManager::OnCreated() {
    Singleton::OnCreated();
    DataSaver::OnDataLoaded() += {this, &GameTimeManager::OnDataLoaded};
}

void GameTimeManager::OnDataLoaded() {
    currentTime = DataSaver::Instance()->GetDayTime();
    dayNumber = DataSaver::Instance()->GetDayNumber();
    ChangeDayState(currentTime >= Hours().end ? DayStateType::Night : DayStateType::Day, false);
    UpdateLighting();
    timeloaded = true;
    prevSaved = currentTime;
}

void GameTimeManager::OnUpdate() {
    if (timeloaded && !paused && dayState == DayStateType::Day && !WaitsForFirstOpening())
        AdvanceTime();
    UpdateLighting();
}

// The time is written to disk at least once an interval, so that a crash never costs the player more of their day.
// Every other write takes the time in as well, and the interval counts from the last of them.
void GameTimeManager::AdvanceTime() {
    currentTime += timeMultiplier * Clock::DeltaTime();
    if (std::abs(currentTime - prevSaved) >= SaveInterval)
        SaveData(true);
    if (currentTime >= Hours().end) {
        currentTime = Hours().end;
        ChangeDayState(DayStateType::Night, true);
    }
}

// A new store's first day begins when it first opens, however long its first steps take a new player: until then the
// clock waits at opening time. Once it has moved on, the store has opened, and the day runs to night whether the store
// is open or shut, after a restart too.
bool GameTimeManager::WaitsForFirstOpening() const {
    if (dayNumber > 0 || currentTime > Hours().start)
        return false;
    const Ref<Environment> world = Environment::Instance();
    return !world || !world->IsSupermarketOpen();
}

int GameTimeManager::HoursToNight() const {
    return static_cast<int>(std::ceil(std::max(Hours().end - currentTime, 0.0f) / 3600));
}

void GameTimeManager::PrepareNextDay() {
    if (std::exchange(nextDayPrepared, true))
        return;
    ++dayNumber;
    currentTime = Hours().start;
    SaveData(true);
}

void GameTimeManager::HandleNextDay() {
    PrepareNextDay();
    nextDayPrepared = false;
    ChangeDayState(DayStateType::Day, true);
    UpdateLighting();
}

void GameTimeManager::ChangeDayState(DayStateType state, bool save) {
    dayState = state;
    e_OnDayStateChanged()(state);
    if (save)
        SaveData(true);
}

void GameTimeManager::SaveData(bool force) {
    // Before the saved time is back, the clock would replace it with the time of its construction; once a new game
    // has replaced the save, with the old store's.
    const Ref<DataSaver> saver = DataSaver::Instance();
    if (!timeloaded || !saver->IsWorldRestored())
        return;
    prevSaved = currentTime;
    saver->SetDayTime(currentTime);
    saver->SetDayNumber(dayNumber);
    if (force)
        saver->SaveData(false);
}

void GameTimeManager::UpdateLighting() {
    const auto [start, end] = Hours();
    const float t = (currentTime - start) / (end - start);
    currentBand = 0;
    while (currentBand + 1 < timeOfDayDatas.size() && timeOfDayDatas[currentBand].IsTimeOfDayFinished(t))
        ++currentBand;
    const TimeOfDayData& current = CurrentTimeOfDay();
    const TimeOfDayData& previous = timeOfDayDatas[currentBand > 0 ? currentBand - 1 : 0];
    const float blend = current.TimeOfDayType == previous.TimeOfDayType
                            ? 1
                            : base::InverseLerp(previous.TimeOfDayEndDayState, current.TimeOfDayEndDayState, t);

    const Ref<Environment> world = Environment::Instance();
    world->ShopPointLight()->Object().SetActive(current.TimeOfDayType == TimeOfDayType::Night);
    engine::SunLight& sun = *world->MainLight();
    sun.color = lightGradient.Evaluate(t);
    sun.intensity = base::Lerp(previous.LightIntensity, current.LightIntensity, blend);
    engine::Atmosphere& sky = *world->Skybox();
    sky.ambientEquator = equatorGradient.Evaluate(t);
    sky.fogColor = sun.color;
    sky.skyTint = skyGradient.Evaluate(t);
    sky.groundColor = groundGradient.Evaluate(t);
    sky.exposure = base::Lerp(previous.SkyboxExposure, current.SkyboxExposure, blend);
    sky.atmosphereThickness = base::Lerp(previous.SkyboxAtmosphereThickness, current.SkyboxAtmosphereThickness, blend);
}

void GameTimeManager::AddTimeScaleModifier(const void* caller, float factor) {
    timeScaleModifiers[caller] = factor;
    ApplyTimeScale();
}

void GameTimeManager::RemoveTimeScaleModifier(const void* caller) {
    if (timeScaleModifiers.Remove(caller))
        ApplyTimeScale();
}

void GameTimeManager::ApplyTimeScale() const {
    float scale = 1;
    for (const auto& [caller, factor] : timeScaleModifiers)
        scale *= factor;
    Clock::SetTimeScale(scale);
}

void GameTimeManager::DebugSetTimeOfDayType(TimeOfDayType type) {
    const auto band =
        std::ranges::find(timeOfDayDatas.rbegin(), timeOfDayDatas.rend(), type, &TimeOfDayData::TimeOfDayType);
    if (band == timeOfDayDatas.rend())
        throw base::ArgumentError("The day has no " + base::NameOf(type) + ".");
    currentTime = base::Lerp(Hours().start, Hours().end, band->TimeOfDayEndDayState);
    ChangeDayState(type == TimeOfDayType::Night ? DayStateType::Night : DayStateType::Day, true);
    UpdateLighting();
}

} // namespace game
