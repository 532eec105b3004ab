#pragma once

#include "sdk/crosspromo/AdUnitControllerBase.h"

namespace Halvern::CrossPromo {

namespace InteractiveIcons {
class InteractiveIcon;
}

/// Hands out interactive icons so that no two icons on screen promote the same app.
class InteractiveIconsController : public base::Tracked, public AdUnitControllerBase {
public:
    using AdUnitControllerBase::AdUnitControllerBase;

    void Initialize() override;
    /// A new icon for the next ready app that no live icon shows, or none.
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    AdUnit SupportedAdUnit() const override { return AdUnit::InteractiveIcon; }
    /// A destroyed icon's app may be handed out again.
    void OnAdUnloaded(const std::string& adId);

private:
    bool IsOnScreen(const std::string& promotedAppId) const;

    /// The icons handed out and not destroyed, by id. An icon that nobody holds any more is gone from the screen too.
    OrderedMap<std::string, std::weak_ptr<InteractiveIcons::InteractiveIcon>> icons;
};

} // namespace Halvern::CrossPromo
