#pragma once

#include "game/core/Singleton.h"
#include "game/core/save/RateUsRecord.h"

namespace game {

/// Decides when to ask for a rating: first after a level-up, later after checkouts, the more rarely the cooler the
/// answer.
class RateUsManager : public Singleton<RateUsManager> {
public:
    void InitData();
    void OnLevelUpResolved();
    void OnCheckout();
    void HandleRateUsPopupResolved(RateUsLastResult result);

    void DebugForceClear();
    void DebugLogData() const;

private:
    static constexpr int SaveVersion = 1;
    static constexpr int CheckoutsCooldown = 5;

    std::shared_ptr<RateUsRecord> record = std::make_shared<RateUsRecord>();
};

} // namespace game
