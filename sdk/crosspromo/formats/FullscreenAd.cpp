/*
 * Carries one full-screen promotion from its show to its close. Show builds the page's replacement
 * texts and hands them to the subclass's CallPlugin; the plug-in's answer comes back through
 * OnAdExecuted, which reports the impression and raises Shown, or raises ShowFailed. Clicks run as
 * coroutines that write their result back into currentlyDisplayedAdInfo, and AfterOneFrame gives
 * the subclasses the delayed step with which they close. An ad must be owned by a shared_ptr,
 * because clicks and delayed steps call shared_from_this.
 */
#include "sdk/crosspromo/formats/FullscreenAd.h"

#include "sdk/core/Core.h"
#include "sdk/core/Exceptions.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/utility/Platform.h"
#include "sdk/crosspromo/CrossPromoService.h"

namespace Halvern::CrossPromo {

std::string LocalFileUri(std::string_view path) {
    // Unreserved characters, sub-delimiters, ":", "@" and "/" may stand in a path as they are.
    constexpr std::string_view Allowed = "-._~!$&'()*+,;=:@/";
    std::string uri = "file://";
    for (const char c : path) {
        // std::isalnum is undefined for negative values, which a plain char above 0x7F may have,
        // hence the unsigned byte.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) && byte < 0x80)
            uri += c; // NOLINT(bugprone-branch-clone): two kinds of character stand as they are
        else if (Allowed.find(c) != std::string_view::npos)
            uri += c;
        else
            uri += fmt::format("%{:02X}", byte);
    }
    return uri;
}

std::string StorePlatformName() {
    switch (Platform::Current()) {
    case Platform::Android:
        return "googlePlay";
    case Platform::iOS:
        return "ios";
    default:
        return "not-supported";
    }
}

FullscreenAd::FullscreenAd(Ref<CrossPromoService> service, std::string identifier, NullableText localHostAssetUrl,
                           NullableText localContentAssetUrl, Halvern::CrossPromo::DisplayedAdInfo info)
    : identifier(std::move(identifier)), localHostAssetUrl(std::move(localHostAssetUrl)),
      localContentAssetUrl(std::move(localContentAssetUrl)), currentlyDisplayedAdInfo(std::move(info)),
      service(service) {}

std::string FullscreenAd::FormatName() const {
    return Unit() == AdUnit::Rewarded ? "rewarded" : "interstitial";
}

// The keys are the texts to be replaced in the page. Without a local creative the "$asset_path_0$"
// entry is left out rather than sent empty.
ContentMap FullscreenAd::Contents() const {
    ContentMap contents;
    if (localContentAssetUrl && !localContentAssetUrl->empty())
        contents["$asset_path_0$"] = LocalFileUri(*localContentAssetUrl);
    contents[CrossPromoConfigNode::VideoPauseJsCallString] = "\n";
    contents["$platform_name$"] = StorePlatformName();
    return contents;
}

void FullscreenAd::Show() {
    if (isDestroyed) {
        Exceptions::Throw(base::InvalidOperationError(DisposedMessage));
        return;
    }
    const std::string contents = WebViewPlugin::ContentsJson(Contents());
    Log::InfoFormat("[CP] Show {0} with id {1}. Host asset {2}. Contents:{3}.", FormatName(), identifier,
                    localHostAssetUrl.value_or(""), contents);
    if (currentlyDisplayedAdInfo.isMoreGames) {
        Log::Info(fmt::format("[CP] MORE GAMES AS {} DETECTED name = {}",
                              Unit() == AdUnit::Rewarded ? "REWARDED" : "INTERSTITIAL",
                              currentlyDisplayedAdInfo.promotedAppName));
    }
    CallPlugin(contents);
}

// The impression goes out before Shown is raised. A failed show reports none, so impressionTracked
// stays false.
void FullscreenAd::OnAdExecuted(bool success) {
    if (success) {
        Impress();
        Shown();
    } else {
        ShowFailed();
    }
}

void FullscreenAd::Impress() {
    if (impressionTracked)
        return;
    // Set before the service is called, so a second "shown" event, or a call that comes back here
    // during the report, adds no second impression. It is set even when the service is gone.
    impressionTracked = true;
    if (service)
        service->ExecuteImpression(Unit(), currentlyDisplayedAdInfo.Clone(), true);
}

// The app id is not used here; the links alone tell the service which app was seen.
// impressionTracked is neither read nor set, so these reports don't use up the impression of the
// whole ad.
void FullscreenAd::Impress(const std::string&, const std::vector<std::string>& links) {
    if (service)
        service->ExecuteImpression(currentlyDisplayedAdInfo.Clone(), links);
}

void FullscreenAd::AddTrackingParam(const std::string& key, const std::string& value) {
    if (currentlyDisplayedAdInfo.trackingEvents)
        currentlyDisplayedAdInfo.trackingEvents->AddParameter(key, value);
}

void FullscreenAd::Click() {
    ClickAsync(shared_from_this(), std::nullopt, {});
}

void FullscreenAd::Click(const std::string& appId, const std::vector<std::string>& links) {
    ClickAsync(shared_from_this(), appId, links);
}

// The interstitial raises Clicked before it keeps the result of a whole-ad click, the rewarded ad after; a split click
// raises it first in both.
Task<> FullscreenAd::ClickAsync(std::shared_ptr<FullscreenAd> ad, NullableText appId, std::vector<std::string> links) {
    const bool isRewarded = ad->Unit() == AdUnit::Rewarded;
    // Both Click methods drop the returned task, so a failure has to end here, in the log. When
    // the service call fails, Clicked is not raised and the click marks stay as they were.
    try {
        const Ref<CrossPromoService> service = ad->service;
        if (!service)
            co_return;
        // The service gets a copy, which is why the result is written back to the ad's own info
        // after the wait.
        const AdInfoPtr copy = ad->currentlyDisplayedAdInfo.Clone();
        const Task<bool> clicking = appId ? service->ExecuteClickAsync(ad->Unit(), copy, *appId, std::move(links))
                                          : service->ExecuteClickAsync(ad->Unit(), copy);
        const bool clicked = co_await clicking;
        if (appId) {
            ad->Clicked();
            ad->currentlyDisplayedAdInfo.alreadyClicked = clicked;
            // The app is noted as clicked whatever the service answered: with false,
            // alreadyClicked becomes false and the id still enters the set.
            ad->currentlyDisplayedAdInfo.alreadyClickedSplit->insert(*appId);
        } else if (isRewarded) {
            ad->currentlyDisplayedAdInfo.alreadyClicked = clicked;
            ad->Clicked();
        } else {
            ad->Clicked();
            ad->currentlyDisplayedAdInfo.alreadyClicked = clicked;
        }
    } catch (...) {
        // The two formats word their failures differently: a split click of an interstitial only warns.
        if (appId && !isRewarded)
            Log::WarningFormat("[CP] Exception during click: {0}", std::current_exception());
        else if (!appId && isRewarded)
            Log::ErrorFormat("[CP] Exception during click: {0}", std::current_exception());
        else
            Log::ErrorFormat("[CP] Exception during click: {0}.", std::current_exception());
    }
}

void FullscreenAd::AfterOneFrame(std::function<void(FullscreenAd&)> then) {
    // The routine holds its own reference to the ad and its own copy of the callback, so the
    // controller may forget the ad as soon as the close is under way.
    if (const auto host = Core::FrameHost())
        host->StartRoutine([ad = shared_from_this(), then] { return WaitOneFrame(ad, then); });
}

Routine FullscreenAd::WaitOneFrame(std::shared_ptr<FullscreenAd> ad, std::function<void(FullscreenAd&)> then) {
    co_await base::NextFrame();
    then(*ad);
}

} // namespace Halvern::CrossPromo
