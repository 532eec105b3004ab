#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The ad policy: when an interstitial may show, when the no-ads offer follows, and what a rewarded video pays.
class AdvertisingManager : public Singleton<AdvertisingManager> {
public:
    static void Describe(TypeBuilder<AdvertisingManager>& type);

    /// With the amount that was asked for.
    Event<RewardedType, int> OnRewardedShown;
    /// No video was ready, or it was closed early.
    Event<RewardedType> OnRewardedFailure;

    void InitAds();
    /// After a checkout that the player served, with the total of checkouts.
    bool TryShowInterstitial(int checkouts);
    /// At other moments of play, where only the cool-down counts.
    bool TryShowInterstitial();
    /// Ends the grace that follows an interstitial.
    void OnCheckoutRegisterLeft() { checkoutsUntilNextInterstitialSameSession = 0; }

    /// False when no video is ready; neither callback runs then.
    bool ShowRewardedVideo(RewardedType type, int amount, Callback<> onSuccess = {}, Callback<> onFailure = {});

private:
    static constexpr int SameSessionsInterstitialCheckoutsCooldown = 6;
    static constexpr int NoAdsUpsellCooldownHours = 24;
    static constexpr int InterstitialsPerSessionWithoutUpsell = 1;

    bool ShowInterstitialIfDue();
    void SetNextChecks();
    void HandleInterstitialShown();
    bool IsNoAdsOfferDue() const;
    void RewardedSuccess();
    void RewardedFailed();

    int interstitialEveryCheckouts = 10;
    float cooldownBetweenInterstitials = 120; ///< Real seconds.
    float initialCooldownInterstitials = 30;  ///< Real seconds.

    int nextChecks = 10;
    double nextInterstitialTime = 0;
    int checkoutsUntilNextInterstitialSameSession = 0;
    RewardedType rewardedType{};
    int currentReward = 0;
};

} // namespace game
