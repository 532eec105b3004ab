/*
 * Sells or gives away a timed income bonus. Both buttons end in Grant, which starts the bonus,
 * reports the event and closes the window; the premium one first checks and takes the price.
 */
#include "game/ui/offers/IncomeBonusScreen.h"

#include "game/core/economy/PlayerManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/analytics/AnalyticsManager.h"

namespace game {

void IncomeBonusScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(premiumBonusCostText, "cost");
    OnClick("free", this, &IncomeBonusScreen::OnFreeBonusClicked);
    OnClick("premium", this, &IncomeBonusScreen::OnPremiumBonusClicked);
    OnClick("close", this, &IncomeBonusScreen::Hide);
}

void IncomeBonusScreen::Show() {
    BaseUIScreen::Show();
    // The cost is read again at each showing, not once at creation.
    premiumBonusCostText->SetText(PremiumText(PlayerManager::Instance()->GetPremiumIncomeBoostCost()));
    SoundEngine::Instance()->PlayClip(UIClipType::NOTIFICATION);
}

void IncomeBonusScreen::OnFreeBonusClicked() {
    // Ten minutes at 5 percent; the premium offer runs fifteen minutes at 10 percent.
    Grant(600, 5, "INCOME_BONUS_FREE");
}

void IncomeBonusScreen::OnPremiumBonusClicked() {
    // Read once, so that the amount checked is the amount charged.
    const int price = PlayerManager::Instance()->GetPremiumIncomeBoostCost();
    if (!PlayerManager::Instance()->CheckIfPlayerCanBuy(price, true)) {
        SoundEngine::Instance()->PlayClip(UIClipType::WRONG);
        GameManager::Instance()->ShowIAPStore();
        // Leaves before anything is charged; this window is not hidden here.
        return;
    }
    // Lives to the end of the method, so that the payment and the bonus it buys fall within one
    // transaction.
    const DataSaver::Transaction transaction;
    GameManager::Instance()->DecreasePremium(price);
    Grant(900, 10, "INCOME_BONUS_PREMIUM");
}

void IncomeBonusScreen::Grant(int seconds, float percentage, const std::string& event) {
    PlayerManager::Instance()->EnableIncomeBonus(seconds, percentage);
    AnalyticsManager::ReportCustomEvent(event);
    Hide();
}

} // namespace game
