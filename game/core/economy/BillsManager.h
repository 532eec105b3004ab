#pragma once

#include "game/core/Singleton.h"
#include "game/core/save/SaveRecords.h"

namespace game {

/// Keeps the day's figures and settles the day.
class BillsManager : public Singleton<BillsManager> {
public:
    static constexpr float IncomeBonusMultiplier = 1.1f;
    static constexpr float IncomeBonus = IncomeBonusMultiplier - 1;
    static constexpr float BillPerStoreSection = 25;

    void InitData();
    const std::shared_ptr<BillsRecord>& CurrentBills() const { return billsRecord; }

    void OnIncome(float amount);
    void OnExpenses(float amount);
    void OnCheckout(int productCount);
    /// The bonus is paid when the day is settled.
    void OnBonus();

    float GetBill() const;
    /// What the video at the end of the day adds to the day's income, in whole cents.
    static float BonusOn(const BillsRecord& record);
    /// Pays the bonus less the bill. Neither is booked on the new day.
    void OnDayChange();

private:
    void Store();

    std::shared_ptr<BillsRecord> billsRecord = std::make_shared<BillsRecord>();
};

} // namespace game
