/*
 * Decides when interstitials may interrupt play, and turns a rewarded video into events, a quest
 * step and the caller's callbacks. InitAds sets the first waiting time, starts the plug-in and has
 * SetNextChecks run when the save is loaded. Both TryShowInterstitial methods go through
 * ShowInterstitialIfDue and, after a show, HandleInterstitialShown, which restarts the cool-down
 * and may open the no-ads offer. They share one counter, which holds back checkout interstitials
 * while it is above 0 and also has a say in the offer.
 */
#include "game/ui/ads/AdvertisingManager.h"

#include "base/types/TypeBuilder.h"
#include "game/core/flow/Hub.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/ui/ads/AdsPluginManager.h"
#include "game/ui/offers/NoAdsUpsellWindowScreen.h"

namespace game {

void AdvertisingManager::Describe(TypeBuilder<AdvertisingManager>& type) {
    type.Field("interstitialEveryCheckouts", &AdvertisingManager::interstitialEveryCheckouts)
        .Field("cooldownBetweenInterstitials", &AdvertisingManager::cooldownBetweenInterstitials)
        .Field("initialCooldownInterstitials", &AdvertisingManager::initialCooldownInterstitials);
}

void AdvertisingManager::InitAds() {
    nextInterstitialTime = Clock::RealTime() + initialCooldownInterstitials;
    AdsPluginManager::Instance()->InitializeAds();
    DataSaver::OnDataLoaded() += {this, &AdvertisingManager::SetNextChecks};
}

void AdvertisingManager::SetNextChecks() {
    // In 64 bits: the next multiple above a total near the largest int is beyond it.
    const std::int64_t interval = std::max(interstitialEveryCheckouts, 1);
    const Ref<DataSaver> save = DataSaver::Instance();
    const std::int64_t checkouts = save->IsDataLoaded() ? save->GetCheckouts() : 0;
    // The first multiple of the interval above the total: with an interval of 10, 23 checkouts
    // give 10 * (2 + 1) = 30, and exactly 30 give 40.
    nextChecks = static_cast<int>(std::min<std::int64_t>(interval * (checkouts / interval + 1), INT_MAX));
}

bool AdvertisingManager::TryShowInterstitial(int checkouts) {
    // Each call uses up one step of the grace: a counter of 6 refuses six checkouts, and the
    // seventh can reach the test below.
    if (checkoutsUntilNextInterstitialSameSession > 0) {
        --checkoutsUntilNextInterstitialSameSession;
        return false;
    }
    // When no ad could be shown, nextChecks stays as it is, so the next checkout tries again.
    if (checkouts < nextChecks || !ShowInterstitialIfDue())
        return false;
    SetNextChecks();
    HandleInterstitialShown();
    checkoutsUntilNextInterstitialSameSession = SameSessionsInterstitialCheckoutsCooldown;
    return true;
}

bool AdvertisingManager::TryShowInterstitial() {
    if (!ShowInterstitialIfDue())
        return false;
    HandleInterstitialShown();
    ++checkoutsUntilNextInterstitialSameSession;
    return true;
}

bool AdvertisingManager::ShowInterstitialIfDue() {
    // The time is tested first, so that no ad is started during the cool-down.
    return nextInterstitialTime < Clock::RealTime() && AdsPluginManager::Instance()->ShowInterstitialAd();
}

void AdvertisingManager::HandleInterstitialShown() {
    nextInterstitialTime = Clock::RealTime() + cooldownBetweenInterstitials;
    ++checkoutsUntilNextInterstitialSameSession;
    // Counted before the offer is considered, since IsNoAdsOfferDue recognises the first
    // interstitial by a saved count of 1.
    DataSaver::Instance()->IncreaseInterstitialsShown();
    if (IsNoAdsOfferDue()) {
        Hub().noAdsUpsellWindowScreen->Show();
        DataSaver::Instance()->SaveNoAdsUpsellTime();
    }
}

bool AdvertisingManager::IsNoAdsOfferDue() const {
    const Ref<DataSaver> save = DataSaver::Instance();
    if (!save->IsDataLoaded())
        return false;
    if (save->GetInterstitialShown() == 1)
        return true;
    return checkoutsUntilNextInterstitialSameSession > InterstitialsPerSessionWithoutUpsell &&
           DateTime::Now() > save->GetNoAdsUpsellTime() + TimeSpan::FromHours(NoAdsUpsellCooldownHours);
}

bool AdvertisingManager::ShowRewardedVideo(RewardedType type, int amount, Callback<> onSuccess, Callback<> onFailure) {
    // Kept in members because RewardedSuccess and RewardedFailed read them when the outcome
    // arrives.
    currentReward = amount;
    rewardedType = type;
    LogInfo("Showing rewarded video {} {}", base::NameOf(type), amount);

    const auto succeed = [this, onSuccess] {
        // The reward, the quest step and whatever the caller grants are one outcome, written at once.
        const DataSaver::Transaction transaction;
        RewardedSuccess();
        onSuccess();
        // Also what a caller grants without writing, as the day's bonus.
        DataSaver::Instance()->SaveData(false);
    };
    const auto fail = [this, onFailure] {
        RewardedFailed();
        onFailure();
    };
    const bool shown = AdsPluginManager::Instance()->ShowRewardedAd({this, succeed}, {this, fail});
    LogInfo(shown ? "Showing ad, mute audio here, etc." : "Ad wont show");
    if (!shown)
        RewardedFailed();
    return shown;
}

void AdvertisingManager::RewardedSuccess() {
    OnRewardedShown(rewardedType, currentReward);
    QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::WatchRewardedAd, 1);
}

void AdvertisingManager::RewardedFailed() {
    LogInfo("Rewarded video failed");
    OnRewardedFailure(rewardedType);
}

} // namespace game
