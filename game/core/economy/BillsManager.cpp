/*
 * Gathers the day's figures in one shared record; the day change clears it and pays the bonus less
 * the bill as one sum.
 */
#include "game/core/economy/BillsManager.h"

#include "game/core/catalogue/SectionData.h"
#include "game/core/economy/Cents.h"
#include "game/core/save/DataSaver.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"

namespace game {

void BillsManager::InitData() {
    billsRecord = DataSaver::Instance()->LoadBillsData();
}

void BillsManager::OnIncome(float amount) {
    billsRecord->Income += amount;
    Store();
}

void BillsManager::OnExpenses(float amount) {
    billsRecord->Expenses += amount;
    Store();
}

void BillsManager::OnCheckout(int productCount) {
    ++billsRecord->Checkouts;
    billsRecord->ItemsSold += productCount;
}

void BillsManager::OnBonus() {
    billsRecord->Bonus = true;
    Store();
}

float BillsManager::GetBill() const {
    if (!DataSaver::Instance()->HasBills())
        return 0;
    const auto& sections = Environment::Instance()->GetSupermarket()->AllSections();
    return BillPerStoreSection * static_cast<float>(std::ranges::count_if(sections, &SectionData::IsUnlocked));
}

float BillsManager::BonusOn(const BillsRecord& record) {
    return RoundedToCents(record.Income * IncomeBonus);
}

void BillsManager::OnDayChange() {
    // The net is worked out before the record is cleared, since the bonus reads its income. With
    // 200 of income, the bonus earned and a bill for 3 unlocked sections it is 20 - 75 = -55, so
    // the player pays.
    const float net = (billsRecord->Bonus ? BonusOn(*billsRecord) : 0) - GetBill();
    *billsRecord = {};
    Store();
    if (net != 0)
        DataSaver::Instance()->IncreaseDollars(net);
}

void BillsManager::Store() {
    DataSaver::Instance()->SaveBillsData(billsRecord, false);
}

} // namespace game
