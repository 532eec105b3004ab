#pragma once

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/controllers/AdUnitController.h"

namespace Halvern::Advertisements::Banners {

/// Keeps a banner on screen from Show until Hide, choosing its provider anew at every refresh. Each refresh is a show
/// cycle with a Finished of its own. The banner steps aside for full-screen ads.
class BannerController : public AdUnitController<IBannerAdResult>,
                         public IBannerController,
                         public IAdEventHandler<Events::FullscreenAdShownEvent>,
                         public IAdEventHandler<Events::FullscreenAdHiddenEvent> {
public:
    BannerController();

    using AdUnitController::Prepare;
    /// Loads nothing: banners load when they are shown.
    void Prepare(const std::string& placement) override { currentPlacement = placement; }
    /// Under a full-screen ad this keeps the wish to show the banner afterwards.
    void Hide() override;
    void Destroy() override;
    void OnAdEvent(const Events::FullscreenAdShownEvent&) override;
    void OnAdEvent(const Events::FullscreenAdHiddenEvent&) override;

private:
    ResultPtr GetDefaultResult() const override { return std::make_shared<BannerAdResult>(currentPlacement); }
    void ShowInternal(const std::string& placement) override;
    void HandleFinish(ResultPtr result) override;

    void OnCoreInitialized();
    void OnApplicationFocus(bool hasFocus);
    void CancelAndUnsubscribe();
    Routine SwapTimer(std::string placement, base::CancellationToken token);
    Task<> ShowBannerAsync(std::string placement, base::CancellationToken token);
    void ForwardState(AdState state);
    void HideExcluding(const Provider& kept);

    int refreshTime; ///< Milliseconds.
    bool destroyBannersOnFocusLost;
    bool wasBannerShown = false; ///< The game wants it visible.
    bool isFullscrenAdShown = false;
    bool wasShowingAtFocusLoss = false;
    base::CancellationSource swapLoop;
};

} // namespace Halvern::Advertisements::Banners
