#pragma once

#include "sdk/crosspromo/DisplayedAdInfo.h"

namespace Halvern::CrossPromo {

class CrossPromoService;

/// One promotion in the plug-in's banner view, a strip at the bottom of the screen. It can be hidden and shown again
/// until it is destroyed. Only one banner is on screen at a time: showing another replaces it.
class Banner : public IAd, public std::enable_shared_from_this<Banner> {
public:
    Banner(Ref<CrossPromoService> service, std::string identifier, NullableText localHostAssetUrl,
           NullableText localContentAssetUrl, Halvern::CrossPromo::DisplayedAdInfo info);

    const IAdInfo& DisplayedAdInfo() const override { return currentlyDisplayedAdInfo; }
    /// Refused with ShowFailed while a full-screen promotion is on screen. The plug-in's "shown" event tells later
    /// whether it is on screen. A failing plug-in call is thrown to the caller, as from Hide and Destroy.
    void Show() override;
    /// Runs the click targets; Clicked follows when they have answered.
    void Click() override;
    /// Hidden is raised at once. The banner may be shown again.
    void Hide() override;
    /// For good; the plug-in unloads its view.
    void Destroy() override;
    /// The impression, reported once; it moves the placement's queue on.
    void Impress() override;
    void AddTrackingParam(const std::string& key, const std::string& value) override;
    /// The plug-in's answer to a show: an impression and Shown, or ShowFailed and the banner destroyed.
    void OnBannerExecuted(bool success);
    /// Marks it destroyed without telling the plug-in, whose view is gone already.
    void DestroyInternal() { isDestroyed = true; }

    const std::string& Identifier() const { return identifier; }
    bool IsDestroyed() const { return isDestroyed; }

private:
    static Task<> ClickAsync(std::shared_ptr<Banner> banner);

    bool isDestroyed = false;
    std::string identifier;
    NullableText localHostAssetUrl;
    NullableText localContentAssetUrl;
    bool impressionTracked = false;
    Halvern::CrossPromo::DisplayedAdInfo currentlyDisplayedAdInfo;
    Ref<CrossPromoService> service;
};

} // namespace Halvern::CrossPromo
