/*
 * Drives one banner through the web view plug-in, which answers later by events. Show sends the
 * identifier, the host page and the contents as JSON; BannerController finds the banner by that
 * identifier and calls OnBannerExecuted or Click on it. The impression and Shown thus wait for the
 * plug-in's "shown" event and do not come from Show itself.
 */
#include "sdk/crosspromo/formats/Banner.h"

#include "base/ProcessState.h"
#include "sdk/core/Exceptions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/formats/BannerController.h"
#include "sdk/crosspromo/formats/FullscreenAd.h"

namespace Halvern::CrossPromo {
namespace {

/// The one listener of every banner, handed to the plug-in at the first show and kept for the whole run.
base::ProcessState<std::optional<AndroidCallbackHandler>> callbackHandler;

} // namespace

Banner::Banner(Ref<CrossPromoService> service, std::string identifier, NullableText localHostAssetUrl,
               NullableText localContentAssetUrl, Halvern::CrossPromo::DisplayedAdInfo info)
    : identifier(std::move(identifier)), localHostAssetUrl(std::move(localHostAssetUrl)),
      localContentAssetUrl(std::move(localContentAssetUrl)), currentlyDisplayedAdInfo(std::move(info)),
      service(service) {}

void Banner::Show() {
    if (isDestroyed) {
        Exceptions::Throw(base::InvalidOperationError(FullscreenAd::DisposedMessage));
        return;
    }
    if (service && service->IsFullscreenAdCurrentlyDisplayed()) {
        Log::Warning("[CP] Attempted to show a banner on top of a fullscreen ad. Cannot show a banner over the "
                     "fullscreen ad.");
        ShowFailed();
        return;
    }
    // The banner's container page is given the path as it stands, not as an address.
    const ContentMap contents{{"$asset_path_0$", "file://" + localContentAssetUrl.value_or("")}};
    const std::string json = WebViewPlugin::ContentsJson(contents);
    Log::InfoFormat("[CP] Show banner with id {0}. Host asset {1}. Contents:{2}.", identifier,
                    localHostAssetUrl.value_or(""), json);
    // The listener is shared, as the controller tells banners apart by identifier. It is stored
    // only after the plug-in has taken it, so a call that throws is tried again at the next show.
    if (!*callbackHandler) {
        AndroidCallbackHandler listener(&BannerController::HandleAdEvent);
        WebViewPlugin::SetBannerListener(listener);
        *callbackHandler = std::move(listener);
    }
    WebViewPlugin::ShowBanner(identifier, localHostAssetUrl.value_or(""), json);
}

// A failed show ends the banner for good: after ShowFailed its view is unloaded, and a further
// Show raises the disposed error.
void Banner::OnBannerExecuted(bool success) {
    if (success) {
        Impress();
        Shown();
    } else {
        ShowFailed();
        Destroy();
    }
}

// A banner hidden and shown again gets another "shown" event, and the flag keeps that from
// counting as a second impression.
void Banner::Impress() {
    if (impressionTracked)
        return;
    impressionTracked = true;
    if (service)
        service->ExecuteImpression(AdUnit::Banner, currentlyDisplayedAdInfo.Clone(), true);
}

void Banner::Click() {
    ClickAsync(shared_from_this());
}

// Static, with the banner held by its own shared pointer, so the banner lives until the targets
// have answered even if the controller drops it meanwhile. If a target call throws, alreadyClicked
// stays unchanged and Clicked is not raised.
Task<> Banner::ClickAsync(std::shared_ptr<Banner> banner) {
    try {
        Log::Info("CP Banner has been clicked.");
        const Ref<CrossPromoService> service = banner->service;
        if (!service)
            co_return;
        const Task<bool> clicking =
            service->ExecuteClickAsync(AdUnit::Banner, banner->currentlyDisplayedAdInfo.Clone());
        banner->currentlyDisplayedAdInfo.alreadyClicked = co_await clicking;
        banner->Clicked();
    } catch (...) {
        Log::ErrorFormat("[CP] Exception during click: {0}.", std::current_exception());
    }
}

void Banner::Hide() {
    Log::Info("[CP] Hide banner");
    WebViewPlugin::HideBanner();
    // Raised without waiting for the plug-in; its later "hidden" event is only logged by the
    // controller.
    Hidden();
}

void Banner::Destroy() {
    // Set before the plug-in call, so the banner refuses to show again even if unloading throws.
    isDestroyed = true;
    WebViewPlugin::UnloadBanner();
}

void Banner::AddTrackingParam(const std::string& key, const std::string& value) {
    if (currentlyDisplayedAdInfo.trackingEvents)
        currentlyDisplayedAdInfo.trackingEvents->AddParameter(key, value);
}

} // namespace Halvern::CrossPromo
