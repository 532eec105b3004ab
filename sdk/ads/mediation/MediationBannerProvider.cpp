/*
 * Drives a single SDK banner whose loads arrive by callback, at times unrelated to Show and Hide.
 * Preparing creates the banner hidden; a Show that comes too early is remembered in showAfterLoad
 * and carried out by OnAdLoaded. Since refreshes come through the same callback, each load must
 * decide again whether the banner should be visible.
 */
#include "sdk/ads/mediation/MediationBannerProvider.h"

namespace Halvern::Advertisements::Mediation {

using platform::MediationSdk;

MediationBannerProvider::MediationBannerProvider()
    : MediationProviderBase({platform::AdFormat::Banner, &MediationConfigNode::bannerId, "[AlMAX Banner]"}) {}

bool MediationBannerProvider::IsReady() const {
    return MediationSdk().IsInitialized() && bannerLoaded;
}

std::shared_ptr<IBannerAdResult> MediationBannerProvider::CreateResult(const std::string& placement) const {
    return std::make_shared<BannerAdResult>(placement);
}

void MediationBannerProvider::PrepareInternal() {
    if (!MediationSdk().IsInitialized())
        return;
    MediationSdk().CreateBanner(adUnitId);
    // Hidden straight after creation, so that the banner does not appear before a show is asked
    // for.
    MediationSdk().HideBanner(adUnitId);
}

void MediationBannerProvider::ShowInternal() {
    // Set before the readiness check so that an early show is kept: ShowInternal returns, the load
    // sets bannerLoaded, and OnAdLoaded calls ShowInternal again, which now succeeds. It stays set
    // until Hide, so refreshes keep a shown banner visible.
    showAfterLoad = true;
    hideRequested = false;
    if (!IsReady())
        return Log::InfoFormat("{0} Banner is not loaded yet, it will show on load", kind.preamble);
    MediationSdk().ShowBanner(adUnitId);
    CurrentResult()->WasSuccess = true;
    SetState(AdState::Showing);
}

void MediationBannerProvider::Hide() {
    Log::InfoFormat("{0} Hiding banner", kind.preamble);
    if (MediationSdk().IsInitialized())
        MediationSdk().HideBanner(adUnitId);
    showAfterLoad = false;
    SetState(AdState::Hidden);
    hideRequested = true;
}

void MediationBannerProvider::Destroy() {
    Log::InfoFormat("{0} Destroying banner", kind.preamble);
    MediationSdk().DestroyBanner(adUnitId);
    bannerLoaded = false;
}

void MediationBannerProvider::BindEvents(platform::AdCallbacks& callbacks) {
    Bind(callbacks.Clicked, [this](const platform::AdInfo& info) {
        Log::InfoFormat("{0} ClickOnBanner AdUnit = {1} {2}", kind.preamble, adUnitId, Details(info));
        SetState(AdState::Clicked);
    });
    Bind(callbacks.LoadFailed, [this](const platform::AdError& error) {
        Log::InfoFormat("{0} OnBannerLoadedFailed AdUnit = {1} {2}", kind.preamble, adUnitId, Details(error));
        SetState(AdState::PrepareFailed);
    });
    Bind(callbacks.Loaded, [this](const platform::AdInfo& info) { OnAdLoaded(info); });
}

void MediationBannerProvider::OnAdLoaded(const platform::AdInfo& info) {
    if (hideRequested) {
        Hide();
        // Cleared after Hide, because Hide sets the flag itself.
        hideRequested = false;
        return;
    }
    Log::InfoFormat("{0} OnAdLoaded AdUnit = {1} {2}", kind.preamble, adUnitId, Details(info));
    bannerLoaded = true;
    expectedRevenue = info.revenue;
    // Limited to these two states so that a refresh does not move a showing banner back to Ready.
    if (State() == AdState::PreInitialization || State() == AdState::Preparing)
        SetState(AdState::Ready);

    if (showAfterLoad) {
        Log::InfoFormat("{0} OnAdLoaded Showing banner on load as show was queued", kind.preamble);
        ShowInternal();
    } else {
        Log::InfoFormat("{0} OnAdLoaded Banner loaded, but hiding since show is not queued", kind.preamble);
        MediationSdk().HideBanner(adUnitId);
    }
}

} // namespace Halvern::Advertisements::Mediation
