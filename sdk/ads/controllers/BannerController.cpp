/*
 * Keeps a banner running by a loop. SwapTimer has ShowBannerAsync select, load and show a provider
 * and hide the others, then reports Finished and sleeps for refreshTime before the next pass.
 * swapLoop controls it: ShowInternal replaces the source to start a fresh loop, while Hide,
 * Destroy and CancelAndUnsubscribe cancel it. Flags remember whether a banner should return after
 * a full-screen ad or a loss of focus.
 */
#include "sdk/ads/controllers/BannerController.h"

#include "sdk/ads/PrepareAsync.h"
#include "sdk/core/Core.h"
#include "sdk/core/frame/IFrameHostService.h"

namespace Halvern::Advertisements::Banners {
namespace {

constexpr char LogPreamble[] = "[Advertisements:BannerController]";

/// One provider's failure does not keep the others on screen.
template <class Capability>
void TryOn(IAdProvider& provider, void (Capability::*operation)(), const char* doing) {
    try {
        // Hiding and destroying are optional abilities, so a provider without the interface is
        // passed over.
        if (auto* capable = dynamic_cast<Capability*>(&provider))
            (capable->*operation)();
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}] Exception while {1} {2}: {3}", LogPreamble, doing, ClassName(provider), error.what());
    }
}

} // namespace

BannerController::BannerController() {
    const auto node = AdvertisementsConfigNode::Read();
    refreshTime = node->bannerRefreshTimeMs;
    destroyBannersOnFocusLost = node->destroyBannersOnFocusLost;
    // The frame host is obtained through Core, so its events can be joined only after Core has
    // started.
    if (Core::IsInitialized())
        OnCoreInitialized();
    else
        Core::InitializationSucceeded() += {this, &BannerController::OnCoreInitialized};
    Core::Deinitialized() += {this, &BannerController::CancelAndUnsubscribe};
}

void BannerController::OnCoreInitialized() {
    const auto frameHost = Core::GetService<Engine::IFrameHostService>();
    if (!frameHost)
        return;
    frameHost->ApplicationQuit += {this, &BannerController::CancelAndUnsubscribe};
    if (destroyBannersOnFocusLost)
        frameHost->ApplicationFocus += {this, &BannerController::OnApplicationFocus};
}

void BannerController::CancelAndUnsubscribe() {
    if (const auto frameHost = Core::GetService<Engine::IFrameHostService>()) {
        frameHost->ApplicationQuit -= {this, &BannerController::CancelAndUnsubscribe};
        frameHost->ApplicationFocus -= {this, &BannerController::OnApplicationFocus};
    }
    swapLoop.Cancel();
}

void BannerController::ShowInternal(const std::string& placement) {
    // Set before the check below, so a show requested under a full-screen ad is remembered and
    // carried out when that ad is hidden.
    wasBannerShown = isCurrentlyShowing = true;
    if (isFullscrenAdShown)
        return Log::Info(
            "[Advertisements:BannerController:ShowInternal] Not showing banner because isFullscreenAdShown is true");
    // Leaves at most one loop with a live token, so repeated shows do not add up to faster
    // refreshes.
    std::exchange(swapLoop, base::CancellationSource()).Cancel();
    SwapTimer(placement, swapLoop.Token());
}

// The token is tested only between passes. With a refreshTime of 30000, a loop cancelled 10000 ms
// into its delay ends 20000 ms later, without another pass. A pass that throws is logged, and the
// loop goes on after the delay.
Routine BannerController::SwapTimer(std::string placement, base::CancellationToken token) {
    while (!token.IsCancelled()) {
        Log::InfoFormat("{0} SwapTimer Calling ShowBannerAsync", LogPreamble);
        try {
            co_await ShowBannerAsync(placement, token);
            // Reported once the pass is over, not when the banner leaves the screen. A pass that
            // found no provider ends in it as well.
            StateChangedHandler(AdState::Finished);
        } catch (const std::exception& error) {
            Log::ErrorFormat("{0} Exception while performing ShowInternal in SwapTimer: {1}", LogPreamble,
                             error.what());
        }
        Log::InfoFormat("{0} SwapTimer Starting delay of {1} ms", LogPreamble, refreshTime);
        co_await base::Delay(refreshTime);
    }
    Log::InfoFormat("{0} SwapTimer Swap timer cancelled", LogPreamble);
}

Task<> BannerController::ShowBannerAsync(std::string placement, base::CancellationToken token) {
    const std::string selector = ClassName(*currentSelector);
    const Provider provider = co_await SelectProvider(placement, false, token);
    if (!provider)
        co_return Log::InfoFormat(
            "[Advertisements:ShowBannerAsync] Current provider is null (returned from selector {0}), cannot show.",
            selector);
    co_await PrepareAsync(provider, placement, token);
    Log::InfoFormat("[Advertisements:ShowBannerAsync] Selector {0} returned {1}, isReady = {2}", selector,
                    ClassName(*provider), provider->IsReady());
    // The banner was hidden, or covered, during the wait.
    if (token.IsCancelled())
        co_return;

    SetCurrentProvider(provider);
    // Removed first, so a provider chosen again at a later refresh is not subscribed twice.
    provider->StateChanged -= {this, &BannerController::ForwardState};
    provider->StateChanged += {this, &BannerController::ForwardState};
    Log::InfoFormat("[Advertisements:ShowBannerAsync] Calling Show() using provider '{0}'.", ClassName(*provider));
    try {
        provider->Show(placement);
        // The old banner goes only after the new one has been told to show. If Show throws, this
        // line is skipped and the old banner stays.
        HideExcluding(provider);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:BannerController:ShowInternal] Exception while showing {0}.", error.what());
    }
}

// The comparison relies on the order of the AdState values, so a state moved or inserted there can
// change what gets through.
void BannerController::ForwardState(AdState state) {
    if (state >= AdState::WillShow && state <= AdState::Clicked)
        StateChangedHandler(state);
}

// Unlike the base version, it keeps currentProvider and isCurrentlyShowing, since the banner is
// still on screen and Hide needs its provider. It schedules no prepare either: the loop does the
// next load.
void BannerController::HandleFinish(ResultPtr result) {
    result = Stamped(result);
    StopListening();
    AnnounceFinished(*result);
}

void BannerController::Hide() {
    if (!isFullscrenAdShown)
        wasBannerShown = false;
    isCurrentlyShowing = wasShowingAtFocusLoss = false;
    // First, because a provider that is told to hide ends the wait of a pass that is loading it.
    swapLoop.Cancel();
    // No provider equals null, so all of them are told to hide.
    HideExcluding(nullptr);
    // Reaches the current provider even when Deinitialize has emptied the list.
    if (auto* current = dynamic_cast<IHideableAdProvider*>(currentProvider.get()))
        current->Hide();
}

void BannerController::HideExcluding(const Provider& kept) {
    // Iterates over a copy, so a provider whose reaction changes the list does not invalidate the
    // loop.
    for (const Provider& provider : std::vector(providers)) {
        if (provider != kept)
            TryOn(*provider, &IHideableAdProvider::Hide, "hiding");
    }
}

void BannerController::Destroy() {
    for (const Provider& provider : std::vector(providers))
        TryOn(*provider, &IDestroyableAdProvider::Destroy, "destroying");
    isCurrentlyShowing = wasShowingAtFocusLoss = false;
    swapLoop.Cancel();
}

void BannerController::OnAdEvent(const Events::FullscreenAdShownEvent&) {
    // Must be set before Hide, which would otherwise clear wasBannerShown and leave nothing to
    // bring back.
    isFullscrenAdShown = true;
    Hide();
}

void BannerController::OnAdEvent(const Events::FullscreenAdHiddenEvent&) {
    isFullscrenAdShown = false;
    if (wasBannerShown)
        ShowInternal(currentPlacement);
}

void BannerController::OnApplicationFocus(bool hasFocus) {
    const bool wasShowing = std::exchange(wasShowingAtFocusLoss, false);
    if (!hasFocus) {
        const bool comeBack = wasShowing || isCurrentlyShowing;
        Hide();
        // Set after Hide, which clears it. If focus is lost twice in a row, the second call finds
        // isCurrentlyShowing false but takes over the value remembered by the first.
        wasShowingAtFocusLoss = comeBack;
    } else if (wasShowing && !isFullscrenAdShown && (State() == AdState::Showing || State() == AdState::Hidden)) {
        Log::InfoFormat("{0} Showing banner again", LogPreamble);
        currentProvider->Show(currentPlacement);
    }
}

} // namespace Halvern::Advertisements::Banners
