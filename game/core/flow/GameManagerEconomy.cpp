/*
 * Moves dollars and premium currency, settles checkouts and deals with ads. A change of money goes
 * to DataSaver first and to the display after it; dollar changes also reach BillsManager, and
 * income counts towards a quest. OnCheckoutCompleted is the main path: it pays, counts the sale,
 * adds experience and may show an ad. Results of rewarded videos come back through the two
 * handlers that InitGame subscribes.
 */
#include "game/core/economy/BillsManager.h"
#include "game/core/economy/Cents.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/world/Environment.h"
#include "game/ui/ads/AdvertisingManager.h"
#include "game/ui/dialogs/AcceptOrRejectGenericDialog.h"
#include "game/ui/giftbox/GiftBoxManager.h"
#include "game/ui/rateus/RateUsManager.h"

namespace game {

void GameManager::IncreaseDollars(float amount) {
    DataSaver::Instance()->IncreaseDollars(amount);
    UpdateDollars();
    BillsManager::Instance()->OnIncome(amount);
    mainUIManager->ShowAdding(amount);
    QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::EarnMoney, amount);
}

// With 30 in the purse and 50 to pay, the balance goes to 0 while BillsManager books 50.
void GameManager::DecreaseDollars(float amount) {
    DataSaver::Instance()->DecreaseDollars(amount);
    BillsManager::Instance()->OnExpenses(amount);
    UpdateDollars();
}

void GameManager::IncreasePremium(int amount) {
    DataSaver::Instance()->IncreasePremium(amount);
    UpdatePremium();
}

void GameManager::DecreasePremium(int amount) {
    DataSaver::Instance()->DecreasePremium(amount);
    UpdatePremium();
}

bool GameManager::HasEnoughPremium(int amount) const {
    return DataSaver::Instance()->GetPremium() >= amount;
}

void GameManager::OnCheckoutCompleted(float income, int productCount,
                                      const std::vector<std::shared_ptr<ActionData>>& actions, bool playerInCheckout) {
    // The sale, its experience and any level reward are one write.
    const DataSaver::Transaction transaction;
    // Both boosts are percentages and are added, not compounded: 5 and 10 make 15, so 9.99 becomes
    // 11.4885 and is paid as 11.49. Without a boost the income is passed on as it came.
    const float boost = Environment::Instance()->CalculateIncomeBoostFromDecorations() +
                        PlayerManager::Instance()->GetIncomeBonusPercentage();
    // A till takes whole cents: what a boost adds is rounded as the amount is written, so the sums a player checks add
    // up.
    IncreaseDollars(boost > 0 ? RoundedToCents(income * (1 + boost / 100)) : income);
    // Counted before the ad and the gift box, which both go by the new total.
    const int checkouts = DataSaver::Instance()->IncreaseCheckouts(1);

    if (playerInCheckout) {
        mainUIManager->HideInteractionInfo();
        mainUIManager->ShowAvailableActions(actions);
    }
    // One point for a sale, whatever its size. A level gained here pays its reward through
    // IncreaseDollars before this call returns. After it, an ad is tried only if the player
    // served, and RateUsManager hears of the sale only if no ad was shown.
    StoreLevelManager::Instance()->AddExp(1);
    // One interruption is enough for a sale.
    if (!playerInCheckout || !ShowInterstitial())
        RateUsManager::Instance()->OnCheckout();

    GiftBoxManager::Instance()->OnCheckout(checkouts);
    BillsManager::Instance()->OnCheckout(productCount);
    CheckShowMoreProductsInfo(false);
    OnCheckoutDone();
}

bool GameManager::ShowInterstitial() {
    const Ref<DataSaver> saver = DataSaver::Instance();
    return saver->HasAds() && AdvertisingManager::Instance()->TryShowInterstitial(saver->GetCheckouts());
}

void GameManager::ShowInterstitialWithoutChecks() {
    if (DataSaver::Instance()->HasAds())
        AdvertisingManager::Instance()->TryShowInterstitial();
}

void GameManager::ShowRewarded(RewardedType type, int amount, Callback<> onSuccess, Callback<> onFailure) {
    AdvertisingManager::Instance()->ShowRewardedVideo(type, amount, std::move(onSuccess), std::move(onFailure));
}

// Dollars and premium follow the amount passed in, not the number in the type's name.
void GameManager::OnRewardedSuccess(RewardedType type, int amount) {
    const DataSaver::Transaction transaction;
    switch (type) {
    case RewardedType::SPEED_UP_DEILIVERY:
        return OrdersManager::Instance()->SpeedUpOrders();
    case RewardedType::ADDITIONAL_DOLLARS_10:
        return IncreaseDollars(static_cast<float>(amount));
    case RewardedType::ADDITIONAL_PREMIUM_10:
        return IncreasePremium(amount);
    // Pays for the level held when the video ends, which may be higher than when it was asked for.
    case RewardedType::LEVEL_UP_EXTRA_REWARDS:
        return StoreLevelManager::Instance()->GrantLevelUpExtraRewards();
    default:
        return; // Whoever asked for the video pays.
    }
}

void GameManager::OnRewardedFailed(RewardedType) {
    const Ref<AcceptOrRejectGenericDialog> dialog = mainUIManager->acceptOrRejectDialog;
    // Accepting and rejecting both just close the dialog, since there is nothing to choose.
    const Callback<> hide{dialog.Get(), &AcceptOrRejectGenericDialog::Hide};
    dialog->SetContext({.Title = GetLocalizedHint("UI_ERROR"),
                        .Message = GetLocalizedHint("UI_VIDEO_AD_NOT_AVAILABLE"),
                        .OnAccept = hide,
                        .OnReject = hide,
                        .HideRejectButton = true,
                        .ChangeAcceptButtonText = true,
                        .AcceptButtonText = GetLocalizedHint("UI_OK")});
    dialog->Show();
}

} // namespace game
