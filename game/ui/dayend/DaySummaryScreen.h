#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

struct BillsRecord;

/// The day's figures, and the offer of a bonus for a video. It pays nothing: the settlement does.
class DaySummaryScreen : public BaseUIScreen {
public:
    using BaseUIScreen::Show;
    /// The callback gets false when the summary closes.
    void Show(const BillsRecord& record, Callback<bool> callback = {});
    void Hide() override;
    void Refresh(const BillsRecord& record);
    void OnNextDayClicked();
    void OnBonusClicked();

    void OnCreated() override;

private:
    /// Signed and coloured as a gain, a loss or nothing.
    static void ShowChange(Label& label, float amount);
    void OnBonusEarned();

    Ref<Label> dayNumber, customers, itemsSold, income, expenses, bills, totalProfit, balance, bonus, bonusButtonLabel;
    Ref<SceneObject> bonusButton;
    Callback<bool> onCloseCallback;
};

} // namespace game
