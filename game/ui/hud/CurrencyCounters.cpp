/*
 * Shows the balances as they are pushed in, and polls the income bonus on each update. A gain pops
 * up beside them in an indicator that is reused for the next one.
 */
#include "game/ui/hud/CurrencyCounters.h"

#include "base/DateTime.h"
#include "base/text/Numbers.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/ui/Wording.h"

namespace game {

void CurrencyCounters::OnCreated() {
    Bind(dollars, "dollars");
    Bind(premiumCurrency, "premium");
    Bind(addingDollarsValue, "adding");
    Bind(bonusIncomeText, "bonus");
    Bind(bonusLine, "bonusLine");
    addingDollarsValue->Object().SetActive(false);
}

void CurrencyCounters::UpdateDollars(float value) {
    dollars->SetText(DollarText(value));
}

void CurrencyCounters::UpdatePremium(int value) {
    premiumCurrency->SetText(PremiumText(value));
}

void CurrencyCounters::ShowAdding(float value) {
    Widget& indicator = *addingDollarsValue;
    addingDollarsValue->SetText(DollarText("+", value));
    // A fade left from the previous gain would go on lowering the opacity, and its completion
    // would hide the indicator in the middle of the new one.
    engine::KillTweens(indicator);
    indicator.Object().SetActive(true);
    indicator.Object().SetLocalScale({});
    indicator.SetOpacity(1);
    // It answers the gain when it comes, also while a prompt holds the game still, and leaves the screen once it has
    // faded rather than stand there unseen.
    engine::TweenScale(indicator.Object(), Vec3::One, 0.2f).SetUnscaled();
    // The growth ends at 0.2 s, the fade starts at 0.3 s, and the indicator is gone after 1 s.
    engine::TweenTo(indicator, &Widget::Opacity, &Widget::SetOpacity, 0.0f, 0.7f)
        .SetDelay(0.3f)
        .SetUnscaled()
        .OnComplete({this, [this] { addingDollarsValue->Object().SetActive(false); }});
}

void CurrencyCounters::OnUpdate() {
    // Neither the player's bonus nor the saved end date is read before the game is initialised.
    if (!GameManager::Instance()->IsGameInitialized())
        return;
    const float percentage = PlayerManager::Instance()->GetIncomeBonusPercentage();
    bonusLine->SetActive(percentage > 0);
    if (percentage <= 0)
        return;
    // Measured against the date and time, not the game's clock. With nine and a half minutes left
    // the text ends in 09:30.
    const base::TimeSpan left = DataSaver::Instance()->GetIncomeBonusData().BonusEndDate - base::DateTime::Now();
    bonusIncomeText->SetText(fmt::format("+{}% | {}", base::ToText(percentage), left.Format("mm:ss")));
}

} // namespace game
