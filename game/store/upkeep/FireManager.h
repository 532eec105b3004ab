#pragma once

#include "game/core/Enums.h"
#include "game/core/Singleton.h"

#include <optional>

namespace game {

class FireComponent;
struct CTAMessage;

/// Starts at most one fire a day, and clears the store while one burns unprotected.
class FireManager : public Singleton<FireManager> {
public:
    static void Describe(TypeBuilder<FireManager>& type);

    bool IsThereFire() const { return !activeFireComponents.empty(); }
    bool IsAutomaticFireProtectionActive() const;
    void ExtinguishAllFire();

    void NotifyFireStarted(Ref<FireComponent> fire);
    void NotifyFireExtinguished(Ref<FireComponent> fire);

    void OnStarted() override;

private:
    void OnUpdate() override;
    void OnDayStateChanged(DayStateType state);
    void OnOpenedChanged(bool opened);
    void DecideTodaysFire();
    void SetRandomCupboardOnFire();
    void Evacuate();
    Routine Sprinkle(Ref<FireComponent> fire);

    float fireChance = 0.5f; ///< For each day.
    Vec2 minMaxStartFireDelayFromStoreOpenInHours{1, 2};
    int requiredStoreLevelToStartFireAccident = 5; ///< Counted from 0.
    std::shared_ptr<CTAMessage> fireCTAMessage;

    bool startFireToday = false;
    std::optional<float> startFireDayTime; ///< Seconds since midnight; none unless a fire is due and the store open.
    std::vector<Ref<FireComponent>> activeFireComponents;
};

} // namespace game
