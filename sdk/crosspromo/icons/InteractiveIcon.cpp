/*
 * Carries one icon from loading its picture to its click and reports the outcome through the ad
 * events. Show builds the display that loads the picture, and its callback leads to OnDisplayed,
 * which either reports the impression and raises Shown, or raises ShowFailed. Click runs as a
 * coroutine against the cross-promotion service. Destroy ends the icon's use by telling the
 * controller and disposing the display; the destructor does not tell the controller.
 */
#include "sdk/crosspromo/icons/InteractiveIcon.h"

#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/icons/InteractiveIconsController.h"

namespace Halvern::CrossPromo::InteractiveIcons {

InteractiveIcon::InteractiveIcon(std::string id, std::string asset, Halvern::CrossPromo::DisplayedAdInfo adInfo,
                                 Ref<InteractiveIconsController> controller)
    : id(std::move(id)), asset(std::move(asset)), adInfo(std::move(adInfo)), controller(controller) {}

InteractiveIcon::~InteractiveIcon() = default;

std::shared_ptr<engine::Texture> InteractiveIcon::Tex() const {
    return iconDisplay && iconDisplay->IsReady() ? iconDisplay->Tex() : nullptr;
}

void InteractiveIcon::Show() {
    // The picture may finish loading after the icon is gone, so the callback checks the lifetime
    // token before it touches the icon.
    iconDisplay = std::make_unique<InteractiveIconsUI::IconDisplay>(Core::FrameHost(), id, asset,
                                                                    [this, life = Lifetime()](bool success) {
                                                                        if (life.IsAlive())
                                                                            OnDisplayed(success);
                                                                    });
}

void InteractiveIcon::OnDisplayed(bool success) {
    isVisible = success;
    if (success) {
        Impress();
        Shown();
    } else {
        ShowFailed();
    }
}

void InteractiveIcon::Impress() {
    // A repeated Show or an outside call finds the flag set, so one icon reports at most one
    // impression.
    if (impressionTracked)
        return;
    impressionTracked = true;
    if (const auto service = Core::GetService<CrossPromoService>())
        service->ExecuteImpression(AdUnit::InteractiveIcon, adInfo.Clone(), false);
}

void InteractiveIcon::Click() {
    ClickAsync();
}

Task<> InteractiveIcon::ClickAsync() {
    Log::InfoFormat("CP Interactive icon {0} has been clicked.", id);
    try {
        const auto service = Core::GetService<CrossPromoService>();
        // A missing service ends like a failed click: the catch below logs it and Clicked is not
        // raised.
        if (!service)
            throw base::InvalidOperationError("The cross-promotion service is not running.");
        const Task<bool> click = service->ExecuteClickAsync(AdUnit::InteractiveIcon, adInfo.Clone());
        adInfo.SetAlreadyClicked(co_await click);
        Clicked();
    } catch (...) {
        Log::WarningFormat("[CP] Exception during click: {0}.", std::current_exception());
    }
}

void InteractiveIcon::Hide() {
    if (!isVisible)
        return;
    isVisible = false;
    Hidden();
}

void InteractiveIcon::Destroy() {
    isVisible = false;
    isUnloaded = true;
    // Lets the controller hand this app out again even while somebody still holds the icon.
    if (controller)
        controller->OnAdUnloaded(id);
    if (iconDisplay)
        iconDisplay->Dispose();
}

void InteractiveIcon::AddTrackingParam(const std::string& key, const std::string& value) {
    if (ITrackingEvents* tracking = adInfo.TrackingEvents())
        tracking->AddParameter(key, value);
}

} // namespace Halvern::CrossPromo::InteractiveIcons
