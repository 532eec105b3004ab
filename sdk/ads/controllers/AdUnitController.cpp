/*
 * Drives an ad unit through prepare, show and finish. Prepare and Show start cycles of
 * PrepareInternal, and the provider chosen there reports back through StateChangedHandler, which
 * turns its states into events and callbacks. A show ends in HandleFinish, whether it succeeded or
 * failed; that drops the provider and, if configured, schedules the next prepare. prepareTask and
 * showTask keep cycles of the same kind from overlapping, and isCurrentlyShowing keeps a prepare
 * from disturbing an ad on screen.
 */
#include "sdk/ads/controllers/AdUnitController.h"

#include "base/Log.h"
#include "base/types/TypeBuilder.h"

namespace Halvern::Advertisements {

template <class Result>
void AdUnitController<Result>::Describe(base::TypeBuilder<AdUnitController>& type) {
    type.template Implements<IAdUnitControllerBase>();
}

template <class Result>
bool AdUnitController<Result>::IsReady() const {
    if (this->currentProvider)
        return this->currentProvider->IsReady();
    Log::InfoFormat("[{0}] isReady returning false, as there is no provider (Selector not called? Or Prepare() not "
                    "called with auto prepare off, or no providers)",
                    ClassName(*this));
    return false;
}

template <class Result>
void AdUnitController<Result>::Prepare(const std::string& placement) {
    // A new cycle begins with StopListening, so the ad on screen could no longer report its
    // Finished.
    if (isCurrentlyShowing)
        return Log::InfoFormat("[Advertisements:{0}:Prepare] Prepare was called while showing, is not allowed",
                               ClassName(*this));
    // Updated even when a cycle is already running: that cycle keeps its own placement, but a
    // later retry uses this one.
    this->currentPlacement = placement;
    if (prepareTask.IsDone())
        RunPrepare(placement);
    else
        Log::InfoFormat("[Advertisements:{0}:Prepare] Prepare() was already running, doing nothing", ClassName(*this));
}

template <class Result>
void AdUnitController<Result>::Prepare(Callback<bool> prepared, const std::string& placement) {
    // Added before the check, because SendPrepareCallback calls what is registered at that moment.
    // If Prepare is refused during a show, the callback stays registered until the next prepare
    // outcome.
    this->prepareResultCallback += prepared;
    if (this->currentProvider && this->currentProvider->IsReady())
        this->SendPrepareCallback(true);
    else
        Prepare(placement);
}

template <class Result>
Routine AdUnitController<Result>::RunPrepare(std::string placement) {
    try {
        // The member tells Prepare and ShowAsync that a cycle is running. The local copy is
        // awaited, so a later assignment to the member does not affect this wait.
        const Task<> cycle = prepareTask = this->PrepareInternal(placement, false);
        co_await cycle;
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:{0}]: Exception while preparing:{1}.", ClassName(*this), error.what());
    }
}

template <class Result>
void AdUnitController<Result>::Show(const std::string& placement) {
    this->currentPlacement = placement;
    // A second Show during the preparation starts nothing. A callback that came with it is still
    // registered and gets the result of the show under way.
    if (showTask.IsDone())
        showTask = ShowAsync(placement);
}

template <class Result>
void AdUnitController<Result>::Show(Callback<const Result&> finished, const std::string& placement) {
    Log::InfoFormat("[Advertisements:{0}] Received Show with callback", ClassName(*this));
    this->finishedCallback += finished;
    Show(placement);
}

template <class Result>
Task<> AdUnitController<Result>::ShowAsync(std::string placement) {
    try {
        // A running cycle is waited for, not replaced, since another PrepareInternal would cancel
        // its loading. A cycle started here is immediate, so AwaitReady announces no Ready just
        // before the show.
        if (prepareTask.IsDone()) {
            const Task<> cycle = prepareTask = this->PrepareInternal(placement, true);
            co_await cycle;
        } else {
            while (!prepareTask.IsDone())
                co_await base::NextFrame();
        }
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:{0}:Show]: Exception while preparing {1}.", ClassName(*this), error.what());
    }
    // Reached after a failed preparation too, so that the caller still gets an outcome: without a
    // provider, ShowInternal finishes with a failure.
    base::CallAndLog([&] { ShowInternal(placement); });
}

template <class Result>
void AdUnitController<Result>::ShowInternal(const std::string& placement) {
    // Show can reach HandleFinish before it returns, and that clears currentProvider. This copy
    // keeps the provider alive until the end.
    const auto provider = this->currentProvider;
    if (!provider) {
        Log::InfoFormat(
            "[Advertisements:ShowInternal:{0}] Current provider is null (returned from selector {1}), cannot show.",
            ClassName(*this), ClassName(*this->currentSelector));
        return HandleShowFailed("No provider available");
    }
    Log::InfoFormat("[Advertisements:{0}:ShowInternal] Calling Show() using provider '{1}'.", ClassName(*this),
                    ClassName(*provider));
    // Tells whether the provider closed the cycle before it threw. If closedCycles was 3 and Show
    // raised ShowFailed, it is 4 in the handler below, and the failure is not reported twice. Once
    // Showing has arrived, closing is left to the provider's own states.
    const int cycle = closedCycles;
    const ResultPtr earlierResult = provider->CurrentResult();
    try {
        this->WillShow();
        provider->Show(placement);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:{0}:ShowInternal] Exception while showing {1}.", ClassName(*this),
                         error.what());
        // Callers wait behind an overlay from WillShow until Finished.
        if (cycle == closedCycles && !isCurrentlyShowing)
            HandleShowFailed("Show Failed", earlierResult);
    }
}

// Passes each state on through StateChanged first, then acts on it. States without a case of their
// own, such as Preparing, go no further than that event.
template <class Result>
void AdUnitController<Result>::StateChangedHandler(AdState newState) {
    this->StateChanged(newState);
    switch (newState) {
    case AdState::PrepareFailed:
        return OnPrepareFailed();
    case AdState::Ready:
        // A successful load ends the run of growing delays, so the next failure is retried after
        // 500 ms again.
        retryDelayInterval = FirstRetryDelay;
        if (!isCurrentlyShowing)
            return OnReady();
        // RunDelayedExecutions announces it once the ad has closed.
        isReadyDeferred = true;
        return;
    case AdState::Showing:
        isCurrentlyShowing = true;
        return this->Showing();
    case AdState::ShowFailed:
        return HandleShowFailed("Show Failed");
    case AdState::Clicked:
        return this->Clicked();
    case AdState::Finished:
        return HandleFinish(this->currentProvider ? this->currentProvider->CurrentResult() : nullptr);
    default:
        return;
    }
}

template <class Result>
void AdUnitController<Result>::OnPrepareFailed() {
    this->PrepareFailed();
    this->SendPrepareCallback(false);
    // Deinitialize leaves the source cancelled, which ends the retries. A new cycle only cancels
    // the source it replaces, so it does not stop them. With no providers a retry could find
    // nothing.
    if (this->retryPrepareOnFailed && !this->cancelTokenSource.IsCancelled() && !this->providers.empty())
        DelayedPrepareCall(this->currentPlacement);
}

template <class Result>
void AdUnitController<Result>::OnReady() {
    this->SendPrepareCallback(true);
    this->Ready();
}

// Raises ShowFailed and then finishes like any other show, so that waiting callers get a result
// with WasSuccess false. Without an earlier description, its text reads "Show Failed Provider was:
// " and the class name.
template <class Result>
void AdUnitController<Result>::HandleShowFailed(const std::string& reason, const ResultPtr& earlierResult) {
    isCurrentlyShowing = false;
    this->ShowFailed();
    const auto provider = this->currentProvider;
    if (!provider)
        Log::InfoFormat("[Advertisements:{0}] Show failed with reason: {1}", ClassName(*this), reason);
    // An exception can leave the result of the previous show in place. If the pointer is the one
    // read before Show, a default result is used instead.
    const bool hasResult = provider && provider->CurrentResult() != earlierResult;
    const ResultPtr result = hasResult ? provider->CurrentResult() : this->GetDefaultResult();
    result->WasSuccess = false;
    result->ErrorDescription =
        result->ErrorDescription.value_or("") + reason + (provider ? " Provider was: " + ClassName(*provider) : "");
    HandleFinish(result);
}

template <class Result>
void AdUnitController<Result>::HandleFinish(ResultPtr result) {
    isCurrentlyShowing = false;
    ++closedCycles;
    // Must come before the provider is cleared, because the provider's class is read from
    // currentProvider.
    result = Stamped(result);
    Log::InfoFormat("[Advertisements:{0}] Finished state reached with result :{1}", ClassName(*this),
                    result->ToString());
    // The provider is released before anyone hears of the finish. A listener may then start a new
    // cycle without having its provider wiped here.
    this->StopListening();
    this->SetCurrentProvider(nullptr);
    AnnounceFinished(*result);
    RunDelayedExecutions();
}

template <class Result>
auto AdUnitController<Result>::Stamped(ResultPtr result) const -> ResultPtr {
    if (!result)
        result = this->GetDefaultResult();
    if (const auto* provider = this->currentProvider.get())
        result->ProviderType = base::FindType(typeid(*provider));
    return result;
}

// The selector learns the result first, then the Finished listeners, then the callbacks given to
// Show, which are used up by this call.
template <class Result>
void AdUnitController<Result>::AnnounceFinished(const Result& result) {
    this->currentSelector->OnFinished(result);
    this->Finished(result);
    this->SendResultCallback(result);
    this->StateChanged(AdState::Finished);
}

// Waits a frame so that the Finished listeners have returned before Ready is announced, and
// another before the next prepare is scheduled. Deinitialize rules that prepare out by clearing
// prepareOnFinished and cancelling the source.
template <class Result>
Routine AdUnitController<Result>::RunDelayedExecutions() {
    try {
        co_await base::NextFrame();
        if (std::exchange(isReadyDeferred, false))
            OnReady();
        co_await base::NextFrame();
        if (this->prepareOnFinished && !this->cancelTokenSource.IsCancelled())
            DelayedPrepareCall(this->currentPlacement);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:{0}:RunDelayedExecutions] Exception while executing delayed events {1}",
                         ClassName(*this), error.what());
    }
}

// Serves both retries and the prepare after a show. The waits run 500, 1000, 2000 and so on up to
// 128000 ms, and stay there because 256000 exceeds RetryDelayLimit. The doubling comes before
// Prepare, so that a Ready during it can reset the delay.
template <class Result>
Routine AdUnitController<Result>::DelayedPrepareCall(std::string placement) {
    co_await base::Delay(retryDelayInterval);
    if (2 * retryDelayInterval <= RetryDelayLimit) {
        Log::InfoFormat("[Advertisements:{0}] Retrying prepare after {1} ms, increasing time to {2}", ClassName(*this),
                        retryDelayInterval, 2 * retryDelayInterval);
        retryDelayInterval *= 2;
    } else {
        Log::InfoFormat("[Advertisements:{0}] Retrying prepare after {1} ms.", ClassName(*this), retryDelayInterval);
    }
    Prepare(placement);
}

// The member bodies are in this source file, so a further result type needs its own line here and
// in the base class's list.
template class AdUnitController<IInterstitialAdResult>;
template class AdUnitController<IRewardedAdResult>;
template class AdUnitController<IBannerAdResult>;
template class AdUnitController<IMoreGamesAdResult>;

} // namespace Halvern::Advertisements
