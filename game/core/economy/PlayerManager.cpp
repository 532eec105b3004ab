/*
 * Locks and places the player, answers whether a price can be paid, and runs the timed income
 * bonus. Neither the balance nor the bonus's end and size are kept here: each question goes to
 * DataSaver, so the answer follows the save. When the manager starts, OfferIncomeBonus waits
 * through its conditions one after another and opens the offer once.
 */
#include "game/core/economy/PlayerManager.h"

#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/player/PlayerObject.h"
#include "game/ui/offers/IncomeBonusScreen.h"

namespace game {
namespace {
constexpr int LastStepWithoutOffers = 14;
}

void PlayerManager::Describe(TypeBuilder<PlayerManager>& type) {
    type.Field("playerObject", &PlayerManager::playerObject).Field("playerSpawnPos", &PlayerManager::playerSpawnPos);
    type.Field("premiumIncomeBoostCost", &PlayerManager::premiumIncomeBoostCost);
    type.Field("incomeBonusTimeout", &PlayerManager::incomeBonusTimeout);
}

void PlayerManager::SetLockControls(bool locked) {
    if (locked) {
        playerObject->LockControls();
        Hub().HideControls();
    } else {
        playerObject->UnlockControls();
        Hub().ShowControls();
    }
}

void PlayerManager::MovePlayerToFixedPosition(const SceneObject& destination, bool lockControls) {
    playerObject->MoveTo(destination);
    SetLockControls(lockControls);
}

bool PlayerManager::CheckIfPlayerCanBuy(int price, bool isPremiumCurrency) const {
    const Ref<DataSaver> saver = DataSaver::Instance();
    return isPremiumCurrency ? saver->GetPremium() >= price : saver->HasEnoughMoney(static_cast<float>(price));
}

// In percent: 10 makes a sale pay a tenth more. The bonus stops counting as its end date passes,
// so nothing has to clear it.
float PlayerManager::GetIncomeBonusPercentage() const {
    const IncomeBonusRecord bonus = DataSaver::Instance()->GetIncomeBonusData();
    return bonus.BonusEndDate > DateTime::Now() ? bonus.BonusPercentage : 0;
}

void PlayerManager::EnableIncomeBonus(int seconds, float percentage) {
    DataSaver::Instance()->SetIncomeBonus(DateTime::Now() + TimeSpan::FromSeconds(seconds), percentage);
}

// While a bonus runs the difference is negative, so the offer is refused then too.
bool PlayerManager::CheckIfCanShowIncomeBoost() const {
    return (DateTime::Now() - DataSaver::Instance()->GetIncomeBonusData().BonusEndDate).TotalHours() >= 24;
}

Routine PlayerManager::OfferIncomeBonus() {
    const Ref<DataSaver> saver = DataSaver::Instance();
    // Step 15 is the first that passes. The lambda may hold saver by reference because the
    // coroutine keeps it alive while it waits.
    co_await Until([&] { return saver->IsDataLoaded() && saver->GetTutorialStep() > LastStepWithoutOffers; });
    co_await Seconds(incomeBonusTimeout);
    co_await Until([this] { return CheckIfCanShowIncomeBoost(); });
    Hub().incomeBonusScreen->Show();
}

} // namespace game
