/*
 * Keeps one record of the player's last answer and opens the window when that record allows it.
 * InitData must run before the saved answer counts, since until then the member holds a default
 * record. The level-up and checkout hooks only read the record; the window's answer comes back
 * through HandleRateUsPopupResolved, which sets the next wait.
 */
#include "game/ui/rateus/RateUsManager.h"

#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/ui/rateus/RateUsWindowScreen.h"

namespace game {
namespace {

/// None when checkouts never bring the prompt back.
std::optional<int> BackOffDays(RateUsLastResult result) {
    switch (result) {
    case RateUsLastResult::CanceledFirstTime:
        return 1;
    case RateUsLastResult::Canceled:
        return 3;
    case RateUsLastResult::Support:
        return 5;
    default:
        return std::nullopt;
    }
}

} // namespace

void RateUsManager::InitData() {
    record = DataSaver::Instance()->LoadRateUsData();
    if (record && record->SaveVersion > 0)
        return;
    // Version 1 passes the test above, so a record stored here is kept at the next load.
    record = std::make_shared<RateUsRecord>(RateUsRecord{SaveVersion});
    DataSaver::Instance()->SaveRateUsData(record, false);
}

void RateUsManager::OnLevelUpResolved() {
    if (record->LastResult == RateUsLastResult::Default)
        Hub().rateUsWindowScreen->Show();
}

void RateUsManager::OnCheckout() {
    const std::optional<int> days = BackOffDays(record->LastResult);
    // Both waits must be over: after an answer of Canceled at checkout 12, the window needs
    // checkout 17 and more than 3 days.
    if (days && DataSaver::Instance()->GetCheckouts() >= record->LastSeenCheckouts + CheckoutsCooldown &&
        DateTime::FromUnixSeconds(record->LastSeenTimestamp) + TimeSpan::FromDays(*days) < DateTime::UtcNow())
        Hub().rateUsWindowScreen->Show();
}

void RateUsManager::HandleRateUsPopupResolved(RateUsLastResult result) {
    // Reads the old result before it is overwritten: the first cancel waits 1 day, a later one 3.
    if (result == RateUsLastResult::Canceled && record->LastResult == RateUsLastResult::Default)
        result = RateUsLastResult::CanceledFirstTime;
    record->LastResult = result;
    record->LastSeenTimestamp = DateTime::UtcNow().UnixSeconds();
    record->LastSeenCheckouts = DataSaver::Instance()->GetCheckouts();
    DataSaver::Instance()->SaveRateUsData(record, false);
}

void RateUsManager::DebugForceClear() {
    record = std::make_shared<RateUsRecord>();
    DataSaver::Instance()->SaveRateUsData(record, true);
}

void RateUsManager::DebugLogData() const {
    LogInfo("[RateUsManager] DebugLogData:\n" + record->ToString());
}

} // namespace game
