#pragma once

#include "sdk/crosspromo/DisplayedAdInfo.h"
#include "sdk/crosspromo/icons/IconDisplay.h"

namespace Halvern::CrossPromo {
class InteractiveIconsController;
}

namespace Halvern::CrossPromo::InteractiveIcons {

/// A small still or animated picture of a promoted app that the game shows as a button. Its texture animates by
/// itself once shown; a tap runs the promotion's click. Destroy it when it leaves the screen, so that its app may be
/// handed out again.
class InteractiveIcon : public base::Tracked, public IAd {
public:
    InteractiveIcon(std::string id, std::string asset, Halvern::CrossPromo::DisplayedAdInfo adInfo,
                    Ref<InteractiveIconsController> controller);
    ~InteractiveIcon() override;

    const IAdInfo& DisplayedAdInfo() const override { return adInfo; }
    /// Starts loading the picture; Shown or ShowFailed follows.
    void Show() override;
    /// Returns at once; Clicked follows when the click has been handled.
    void Click() override;
    /// The icon no longer counts as visible; the views decide what to draw.
    void Hide() override;
    void Destroy() override;
    /// The first call reports the impression; the queue already moved on when the icon was handed out.
    void Impress() override;
    void AddTrackingParam(const std::string& key, const std::string& value) override;

    const std::string& Id() const { return id; }
    /// The local file of the picture.
    const std::string& Asset() const { return asset; }
    /// The picture to draw now, or none while it is not ready.
    std::shared_ptr<engine::Texture> Tex() const;
    bool IsReady() const { return Tex() != nullptr; }
    bool IsVisible() const { return isVisible; }
    bool IsUnloaded() const { return isUnloaded; }
    /// None before Show.
    const InteractiveIconsUI::IconDisplay* Display() const { return iconDisplay.get(); }

private:
    void OnDisplayed(bool success);
    Task<> ClickAsync();

    std::string id;
    std::string asset;
    Halvern::CrossPromo::DisplayedAdInfo adInfo;
    std::unique_ptr<InteractiveIconsUI::IconDisplay> iconDisplay;
    bool impressionTracked = false;
    Ref<InteractiveIconsController> controller;
    bool isVisible = false;
    bool isUnloaded = false;
};

} // namespace Halvern::CrossPromo::InteractiveIcons
