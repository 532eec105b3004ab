#pragma once

#include "sdk/ads/crosspromo/CrossPromoProviderBase.h"

// The cross-promotion provider of each kind of ad.
namespace Halvern::CrossPromo::AdvertisementsProvider {

class CrossPromoInterstitialProvider : public CrossPromoProviderBase<Advertisements::IInterstitialAdResult> {
public:
    AdUnit Unit() const override { return AdUnit::Interstitial; }

protected:
    std::shared_ptr<Advertisements::IInterstitialAdResult> CreateResult(const std::string& placement) const override {
        return std::make_shared<Advertisements::InterstitialAdResult>(placement);
    }
};

/// Finishes every show as a success; only an ad that granted its reward pays out.
class CrossPromoRewardedProvider : public CrossPromoProviderBase<Advertisements::IRewardedAdResult> {
public:
    AdUnit Unit() const override { return AdUnit::Rewarded; }

protected:
    std::shared_ptr<Advertisements::IRewardedAdResult> CreateResult(const std::string& placement) const override {
        return std::make_shared<Advertisements::RewardedAdResult>(placement);
    }
    void OnHiddenHandler() override;
};

/// A banner counts as showing from its show on, unless that show failed. A hide asked for while it comes up is
/// carried out once it is up.
class CrossPromoBannerProvider : public CrossPromoProviderBase<Advertisements::IBannerAdResult>,
                                 public Advertisements::IHideableAdProvider,
                                 public Advertisements::IDestroyableAdProvider {
public:
    AdUnit Unit() const override { return AdUnit::Banner; }
    void Show(const std::string& placement) override;
    void Hide() override;
    void Destroy() override;

protected:
    std::shared_ptr<Advertisements::IBannerAdResult> CreateResult(const std::string& placement) const override {
        return std::make_shared<Advertisements::BannerAdResult>(placement);
    }
    void OnAdShownHandler() override;

private:
    bool hideRequested = false;
};

class CrossPromoMoreGamesProvider : public CrossPromoProviderBase<Advertisements::IMoreGamesAdResult> {
public:
    AdUnit Unit() const override { return AdUnit::MoreGames; }

protected:
    std::shared_ptr<Advertisements::IMoreGamesAdResult> CreateResult(const std::string& placement) const override {
        return std::make_shared<Advertisements::MoreGamesResult>(placement);
    }
};

} // namespace Halvern::CrossPromo::AdvertisementsProvider
