/*
 * Prepares and shows one unit's cross-promotion ad, and turns that ad's events into states and a
 * result. Prepare takes an ad at once if one is available, or else leaves a single coroutine
 * polling the service; Show fetches for itself and does not need an earlier Prepare. The ad's
 * handlers write to the shared result before they change the state, so code that reacts to a state
 * finds the result up to date. Readiness, fetching and result creation read currentPlacement at
 * the moment they run, so the latest Prepare or Show decides for them, even during a wait.
 */
#include "sdk/ads/crosspromo/CrossPromoProviderBase.h"

#include "base/ProcessState.h"
#include "base/text/Numbers.h"
#include "sdk/core/Core.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/crosspromo/ICrossPromoService.h"

namespace Halvern::CrossPromo::AdvertisementsProvider {
namespace {

/// Whether the queues were asked for by a provider of that kind of ad.
template <class Result>
base::ProcessState<bool> downloadStarted;

// Can come back empty, so callers test it before use.
Ref<ICrossPromoService> Service() {
    return Core::GetService<ICrossPromoService>();
}

} // namespace

// Show clears the result, and whoever asks first afterwards creates it; later callers share that
// same object until it is cleared again.
template <class Result>
std::shared_ptr<Result> CrossPromoProviderBase<Result>::CurrentResult() {
    if (!currentResult) {
        Log::InfoFormat("[{0}] Creating result", Prefix());
        currentResult = CreateResult(currentPlacement);
    }
    return currentResult;
}

template <class Result>
bool CrossPromoProviderBase<Result>::IsReady() const {
    const auto service = Service();
    if (!service) {
        Log::Error("[Advertisements:CrossPromoProvider] No Cross-Promotion service found.");
        return false;
    }
    // With no placement set, the question is asked for the unit alone.
    return currentPlacement.empty() ? service->IsAdAvailable(Unit()) : service->IsAdAvailable(Unit(), currentPlacement);
}

// Setting a key again before the show replaces its earlier value.
template <class Result>
void CrossPromoProviderBase<Result>::AddTrackingParameter(const std::string& key, const std::string& value) {
    trackingParams[key] = value;
}

template <class Result>
void CrossPromoProviderBase<Result>::Prepare(const std::string& placement) {
    const auto service = Service();
    if (!service) {
        Log::ErrorFormat("[{0}:Prepare] No cross promo service sound, aborting", Prefix());
        return;
    }
    // The exchange returns the old flag: false on the first call, which fetches the queues, and
    // true afterwards. Each Result type has its own flag, shared by its providers, so interstitial
    // and rewarded each trigger one fetch.
    if (!std::exchange(*downloadStarted<Result>, true))
        service->PrepareQueues();
    if (State() == AdState::PreInitialization)
        SetState(AdState::Preparing);
    Log::InfoFormat("[{0}:Prepare] placement : {1}", Prefix(), placement);
    if (!currentPlacement.empty() && currentPlacement != placement)
        Log::InfoFormat("[{0}:{1}] CrossPromo Placement changed", Prefix(), "Prepare");
    currentPlacement = placement;
    // Availability and the fetch are separate calls, so the ad itself is checked again before the
    // state becomes Ready.
    if (IsReady()) {
        FetchAd();
        SetState(currentAd ? AdState::Ready : AdState::PrepareFailed);
        return;
    }
    // The subscriptions sit inside this check so that repeated waits do not add the handlers
    // again.
    if (!token) {
        token.emplace();
        Core::Deinitialized() += {this, &CrossPromoProviderBase::CancelWaits};
        if (const auto frameHost = Core::GetService<Engine::IFrameHostService>())
            frameHost->ApplicationQuit += {this, &CrossPromoProviderBase::CancelWaits};
    }
    // One wait serves repeated prepares. A running wait picks up the placement stored above on its
    // next look, so it need not be restarted.
    if (!waitTask.IsSet() || waitTask.IsDone())
        StartWaitTask();
    else
        Log::InfoFormat("[{0}:{0}:Prepare] Wait for Ad task was not null (still waiting).", Prefix());
}

template <class Result>
void CrossPromoProviderBase<Result>::CancelWaits() {
    if (token)
        token->Cancel();
}

template <class Result>
void CrossPromoProviderBase<Result>::StartWaitTask() {
    Log::InfoFormat("[{0}:{0}:StartWaitTask] Starting task.", Prefix());
    waitTask = WaitForAdReady();
}

// The controller's prepare time-out bounds the wait; it has none of its own.
template <class Result>
Task<> CrossPromoProviderBase<Result>::WaitForAdReady() {
    try {
        const base::CancellationToken cancelled = token->Token();
        // Prepare may be called before the SDK is up, so the wait first checks every 20 ms until
        // it is.
        while (!Core::IsInitialized()) {
            const Task<> pause = base::Delay(20, cancelled);
            co_await pause;
        }
        Log::InfoFormat("[{0}:{1}] Starting wait for ad, state is {2}, isReady={3}", Prefix(), "WaitForAdReady",
                        NameOf(State()), base::ToText(IsReady()));
        SetState(AdState::Preparing);
        for (int pass = 1; !IsReady() && !cancelled.IsCancelled(); ++pass) {
            // Logs only on two passes to keep a long wait quiet. With the default delay of 500 ms,
            // pass 2 comes after about 0.5 s and pass 4 after about 1.5 s.
            if (pass == 2 || pass == 4)
                Log::InfoFormat("[{0}:WaitForAdReady] Waiting for ad.", Prefix());
            const Task<> pause = base::Delay(retryDelay, cancelled);
            co_await pause;
        }
        // The loop ends on readiness or on cancellation. This check tells them apart, so a
        // cancelled wait neither fetches an ad nor reports a failure.
        if (cancelled.IsCancelled())
            co_return;
        FetchAd();
        if (currentAd) {
            Log::InfoFormat("[{0}:{1}] WaitForAdReady completed, ad is ready. isReady= {2}", Prefix(), "WaitForAdReady",
                            base::ToText(IsReady()));
            SetState(AdState::Ready);
        } else {
            SetState(AdState::PrepareFailed);
        }
    } catch (const base::CancelledError&) {
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:{1}] exception: {2}", Prefix(), "StartWaitTask", error.what());
    }
}

// Unsubscribing has to come first, because it works on currentAd: once the pointer is replaced,
// the old ad could no longer be reached and its events would still arrive here.
template <class Result>
void CrossPromoProviderBase<Result>::FetchAd() {
    Unsubscribe();
    const auto service = Service();
    currentAd = service ? service->GetAd(Unit(), currentPlacement) : nullptr;
    Log::InfoFormat("[{0}] Getting and subscribing ad. New ad exists ? {1}", Prefix(),
                    base::ToText(currentAd != nullptr));
    if (!currentAd)
        return;
    currentAd->Shown += {this, &CrossPromoProviderBase::OnAdShownHandler};
    currentAd->ShowFailed += {this, &CrossPromoProviderBase::OnShowFailedHandler};
    currentAd->Clicked += {this, &CrossPromoProviderBase::OnClickedHandler};
    currentAd->Hidden += {this, &CrossPromoProviderBase::OnHiddenHandler};
}

template <class Result>
void CrossPromoProviderBase<Result>::Unsubscribe() {
    if (!currentAd)
        return;
    currentAd->Shown -= {this, &CrossPromoProviderBase::OnAdShownHandler};
    currentAd->ShowFailed -= {this, &CrossPromoProviderBase::OnShowFailedHandler};
    currentAd->Clicked -= {this, &CrossPromoProviderBase::OnClickedHandler};
    currentAd->Hidden -= {this, &CrossPromoProviderBase::OnHiddenHandler};
}

// Without an ad it ends in ShowFailed and skips WillShow; the tracking parameters then stay stored
// for the next attempt.
template <class Result>
void CrossPromoProviderBase<Result>::Show(const std::string& placement) {
    const std::string className = Prefix();
    if (!currentPlacement.empty() && currentPlacement != placement)
        Log::InfoFormat("[{0}:{1}] CrossPromo Placement changed : was {2} new {3}", className, "Show", currentPlacement,
                        placement);
    currentPlacement = placement;
    Log::InfoFormat("[{0}:{1}] CrossPromo showing ad", className, "Show");
    // Dropped so that a click or reward from the previous show cannot carry over into this one.
    currentResult = nullptr;
    FetchAd();
    if (!placement.empty())
        CurrentResult()->Placement = placement;
    if (!currentAd) {
        Log::ErrorFormat("[{0}:{0}:Show] No ad to show", className);
        SetState(AdState::ShowFailed);
        return;
    }
    // Set before the ad is told to show, so WillShow comes first even if the ad raises Shown from
    // inside Show.
    SetState(AdState::WillShow);
    for (const auto& [key, value] : trackingParams)
        currentAd->AddTrackingParam(key, value);
    trackingParams.Clear();
    currentAd->Show();
}

template <class Result>
void CrossPromoProviderBase<Result>::OnAdShownHandler() {
    CurrentResult()->WasSuccess = true;
    Log::InfoFormat("[{0}] Ad shown", Prefix());
    SetState(AdState::Showing);
}

template <class Result>
void CrossPromoProviderBase<Result>::OnShowFailedHandler() {
    Log::InfoFormat("[{0}] Ad failed to show", Prefix());
    CurrentResult()->WasSuccess = false;
    CurrentResult()->ErrorDescription = fmt::format("[{}] Failed to show Ad", Prefix());
    Unsubscribe();
    // The result is released only after the state change, so code that runs during it can still
    // read the error description.
    SetState(AdState::ShowFailed);
    currentResult = nullptr;
}

template <class Result>
void CrossPromoProviderBase<Result>::OnClickedHandler() {
    CurrentResult()->WasClicked = true;
    SetState(AdState::Clicked);
}

// Marks success again, so a finished show counts even if no Shown event came before. The result is
// kept after Finished, until the next Show clears it.
template <class Result>
void CrossPromoProviderBase<Result>::OnHiddenHandler() {
    CurrentResult()->WasSuccess = true;
    Unsubscribe();
    currentAd = nullptr;
    SetState(AdState::Finished);
}

// The template bodies live in this source file, so each result type in use needs its instantiation
// here; a provider for a new type would otherwise fail to link.
template class CrossPromoProviderBase<Advertisements::IInterstitialAdResult>;
template class CrossPromoProviderBase<Advertisements::IRewardedAdResult>;
template class CrossPromoProviderBase<Advertisements::IBannerAdResult>;
template class CrossPromoProviderBase<Advertisements::IMoreGamesAdResult>;

} // namespace Halvern::CrossPromo::AdvertisementsProvider
