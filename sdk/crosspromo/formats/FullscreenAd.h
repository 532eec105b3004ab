#pragma once

#include "sdk/crosspromo/DisplayedAdInfo.h"
#include "sdk/crosspromo/webview/WebViewPlugin.h"

namespace Halvern::CrossPromo {

class CrossPromoService;

/// What the interstitial and the rewarded ad share: one promotion drawn full screen by the web-view plug-in. A page
/// that promotes several apps reports their clicks and impressions one app at a time.
///
/// An ad is meant for one show. The plug-in closes its own view and says so; the ad is destroyed a frame later.
class FullscreenAd : public IAd, public ISplitAd, public std::enable_shared_from_this<FullscreenAd> {
public:
    static constexpr char DisposedMessage[] =
        "This ad is disposed and should no longer be used. Request new ad through the service.";

    FullscreenAd(Ref<CrossPromoService> service, std::string identifier, NullableText localHostAssetUrl,
                 NullableText localContentAssetUrl, Halvern::CrossPromo::DisplayedAdInfo info);

    const IAdInfo& DisplayedAdInfo() const override { return currentlyDisplayedAdInfo; }
    /// Hands the page to the plug-in, whose "shown" event tells later whether it is on screen. A plug-in that refuses
    /// the call raises no event: its failure reaches the caller, which ends the show, so nobody is left waiting.
    void Show() override;
    /// Runs the click targets; Clicked follows when they have answered.
    void Click() override;
    /// One app of a page of several, with that app's own tracking addresses.
    void Click(const std::string& appId, const std::vector<std::string>& links) override;
    /// Nothing is told to the plug-in.
    void Destroy() override { isDestroyed = true; }
    /// The impression of the whole ad, reported once; it moves the placement's queue on.
    void Impress() override;
    /// One app of a page of several, reported each time the page says that it was seen.
    void Impress(const std::string& appId, const std::vector<std::string>& links) override;
    void AddTrackingParam(const std::string& key, const std::string& value) override;
    /// The plug-in's answer to the show: an impression and Shown, or ShowFailed.
    void OnAdExecuted(bool success);

    const std::string& Identifier() const { return identifier; }
    bool IsDestroyed() const { return isDestroyed; }
    /// What the page gets in place of its own texts: the creative's address, a line break for the statement that
    /// would pause its video, and the store platform.
    ContentMap Contents() const;

protected:
    virtual AdUnit Unit() const = 0;
    /// The plug-in's show call, then a new listener for this ad.
    virtual void CallPlugin(const std::string& contentsJson) = 0;
    /// Calls `then` one frame from now, on the frame host. Without a host nothing is called.
    void AfterOneFrame(std::function<void(FullscreenAd&)> then);

    bool isDestroyed = false;
    bool impressionTracked = false;
    std::string identifier;
    NullableText localHostAssetUrl;
    NullableText localContentAssetUrl;
    Halvern::CrossPromo::DisplayedAdInfo currentlyDisplayedAdInfo;

private:
    static Task<> ClickAsync(std::shared_ptr<FullscreenAd> ad, NullableText appId, std::vector<std::string> links);
    static Routine WaitOneFrame(std::shared_ptr<FullscreenAd> ad, std::function<void(FullscreenAd&)> then);
    std::string FormatName() const;

    Ref<CrossPromoService> service;
};

/// A local file as an address: "file://" and the path, with what a path may not hold percent-escaped, so that a
/// cached file whose name holds "?" or "#" is still found.
std::string LocalFileUri(std::string_view path);

/// What the pages are told of the store they run under: "googlePlay", "ios" or "not-supported".
std::string StorePlatformName();

} // namespace Halvern::CrossPromo
