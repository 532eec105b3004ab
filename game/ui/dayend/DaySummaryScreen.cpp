/*
 * Shows a day's figures from its BillsRecord and offers a bonus on them. Show fills the labels and
 * keeps the callback, which Hide runs once. When the bonus has been earned, it is booked with
 * BillsManager and the labels are filled again from the current record.
 */
#include "game/ui/dayend/DaySummaryScreen.h"

#include "base/text/Numbers.h"
#include "game/core/LocalizationManager.h"
#include "game/core/economy/BillsManager.h"
#include "game/core/economy/Cents.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/ui/Wording.h"

#include <cmath>

namespace game {

namespace {
constexpr Color PositiveIncome = Color::Hex(0x23a03a);
constexpr Color NegativeIncome = Color::Hex(0xe8463f);
constexpr Color NeutralIncome = Color::Hex(0x27385c);
} // namespace

void DaySummaryScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(dayNumber, "title");
    Bind(customers, "customers");
    Bind(itemsSold, "itemsSold");
    Bind(income, "income");
    Bind(expenses, "expenses");
    Bind(bills, "bills");
    Bind(totalProfit, "profit");
    Bind(balance, "balance");
    Bind(bonus, "bonus");
    Bind(bonusButton, "bonusButton");
    Bind(bonusButtonLabel, "bonusAmount");
    OnClick("nextDay", this, &DaySummaryScreen::OnNextDayClicked);
    OnClick("bonusButton", this, &DaySummaryScreen::OnBonusClicked);
}

void DaySummaryScreen::Show(const BillsRecord& record, Callback<bool> callback) {
    Refresh(record);
    onCloseCallback = std::move(callback);
    Show();
}

void DaySummaryScreen::Hide() {
    // The member is emptied before the call, so a second Hide cannot run the same callback again,
    // and one that is set during the call is kept.
    std::exchange(onCloseCallback, {})(false);
    BaseUIScreen::Hide();
}

void DaySummaryScreen::Refresh(const BillsRecord& record) {
    const auto save = DataSaver::Instance();
    const float bill = BillsManager::Instance()->GetBill();
    const float offeredBonus = BillsManager::BonusOn(record);
    // The button shows the bonus on offer; the bonus line and the balance count it only once the
    // record says it was taken.
    const float earnedBonus = record.Bonus ? offeredBonus : 0;

    // Saved days count from zero: a saved 4 reads as day 5.
    dayNumber->SetText(LocalizationManager::GetLocalizedStringParams("UI_DAY_SUMMARY_DAY", {save->GetDayNumber() + 1}));
    customers->SetText(base::ToText(record.Checkouts));
    itemsSold->SetText(base::ToText(record.ItemsSold));
    ShowChange(*income, record.Income);
    // Expenses and the bill are held as positive amounts, so they are negated to read as losses.
    ShowChange(*expenses, -record.Expenses);
    ShowChange(*bills, -bill);
    // The difference of the lines as they read: sales under an income bonus leave fractions of a cent in each.
    ShowChange(*totalProfit, RoundedToCents(record.Income) - RoundedToCents(record.Expenses) - RoundedToCents(bill));
    ShowChange(*bonus, earnedBonus);
    // A preview of the money after the bill, never shown below zero: 40 - 65 + 10 gives -15 and
    // reads as 0.
    balance->SetText(DollarText(std::max(save->GetDollars() - bill + earnedBonus, 0.0f)));
    bonusButton->SetActive(!record.Bonus);
    bonusButtonLabel->SetText(DollarText("+", offeredBonus));
}

void DaySummaryScreen::ShowChange(Label& label, float amount) {
    // The sign is written separately, so the amount goes in without one: -12.5 becomes a minus and
    // 12.5 in the loss colour. Zero gets no sign and the neutral colour.
    label.SetText(DollarText(amount > 0 ? "+" : amount < 0 ? "-" : "", std::abs(amount)));
    label.SetTextColor(amount > 0 ? PositiveIncome : amount < 0 ? NegativeIncome : NeutralIncome);
}

void DaySummaryScreen::OnNextDayClicked() {
    // Comes before Hide, which runs the close callback, so that callback finds the day already
    // confirmed.
    GameManager::Instance()->ConfirmEndDay();
    Hide();
}

void DaySummaryScreen::OnBonusClicked() {
    // The click books nothing itself; that waits for OnBonusEarned.
    GameManager::Instance()->ShowRewarded(RewardedType::DAY_SUMMARY_BONUS, 1, {this, &DaySummaryScreen::OnBonusEarned},
                                          {});
}

void DaySummaryScreen::OnBonusEarned() {
    // Booked before the refresh, so that the labels show the record with the bonus.
    BillsManager::Instance()->OnBonus();
    Refresh(*BillsManager::Instance()->CurrentBills());
}

} // namespace game
