/*
 * Adds what rewarded and banner ads need on top of the shared cross-promotion flow: the reward is
 * read when the ad closes, and a banner can be hidden or destroyed.
 */
#include "sdk/ads/crosspromo/CrossPromoProviders.h"

#include "base/text/Numbers.h"

namespace Halvern::CrossPromo::AdvertisementsProvider {

void CrossPromoRewardedProvider::OnHiddenHandler() {
    // Must run before the base handler, which drops currentAd. An ad that is not a rewarded one
    // leaves WasRewarded untouched.
    if (const auto* rewarded = dynamic_cast<const IRewardedAd*>(currentAd.get()))
        CurrentResult()->WasRewarded = rewarded->GrantReward();
    CrossPromoProviderBase::OnHiddenHandler();
}

// A show that failed is not counted as shown, or the failure would pass for an impression.
void CrossPromoBannerProvider::Show(const std::string& placement) {
    CrossPromoProviderBase::Show(placement);
    if (State() == AdState::ShowFailed)
        return;
    CurrentResult()->WasSuccess = true;
    hideRequested = false;
    SetState(AdState::Showing);
}

void CrossPromoBannerProvider::OnAdShownHandler() {
    CrossPromoProviderBase::OnAdShownHandler();
    if (hideRequested)
        Hide();
}

// Sets no state itself. Without an ad it only records the request, which stands until a later
// successful Show clears it.
void CrossPromoBannerProvider::Hide() {
    Log::InfoFormat("[{0}] Hiding banner (current ad exists? {1})", Prefix(), base::ToText(currentAd != nullptr));
    if (currentAd)
        currentAd->Hide();
    hideRequested = true;
}

void CrossPromoBannerProvider::Destroy() {
    Log::InfoFormat("[{0}] Destroying banner (current ad exists? {1})", Prefix(), base::ToText(currentAd != nullptr));
    if (currentAd)
        currentAd->Destroy();
}

} // namespace Halvern::CrossPromo::AdvertisementsProvider
