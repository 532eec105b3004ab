/*
 * Builds the unit's providers and runs one prepare cycle at a time over them. A cycle asks the
 * selector for a provider, makes it current, subscribes to it and waits until it is ready or has
 * failed, reporting through StateChangedHandler. Every wait holds a token from cancelTokenSource,
 * and a newer cycle cancels it, so an overtaken cycle stops without touching the current provider.
 * Initialize must come first, as it supplies the selector and the configuration.
 */
#include "sdk/ads/controllers/AdUnitControllerBase.h"

#include "sdk/ads/AdvertisementsService.h"
#include "sdk/ads/PrepareAsync.h"
#include "sdk/core/Core.h"
#include "sdk/core/types/ReflectionUtility.h"

namespace Halvern::Advertisements {

template <class Result>
void AdUnitControllerBase<Result>::Initialize() {
    // Keeps a repeated Initialize from listing providers twice.
    providers.clear();
    currentSelector = Core::GetService<AdvertisementsService>()->GetSelector(base::TypeOf<Result>());
    configNode = AdvertisementsConfigNode::Read();

    const AdvertisementsAdUnitConfiguration row = configNode->GetConfigForAdUnit(base::TypeOf<Result>());
    prepareOnFinished = row.AutoPrepareOnFinished();
    retryPrepareOnFailed = row.AutoPrepareOnPrepareFailed();
    // Needs configNode, which decides whether dummy providers are admitted.
    CreateProviders();
    if (row.autoPrepare)
        DelayedPrepare("initialPlacement");
}

template <class Result>
void AdUnitControllerBase<Result>::CreateProviders() {
    for (const Type* type : ReflectionUtility::GetInheritingTypes<IAdUnitProvider<Result>>()) {
        if (type->Is(base::TypeOf<IDummyProvider>()) && !configNode->useDummyProvidersOnDevice)
            continue;
        try {
            const Provider provider = ReflectionUtility::CreateInstance(type).As<IAdUnitProvider<Result>>();
            // Comes before the push, so a provider that throws here never reaches the selector.
            provider->Initialize();
            providers.push_back(provider);
        } catch (const std::exception&) {
            // A network that is missing from this device leaves the unit to the others.
        }
    }
}

template <class Result>
void AdUnitControllerBase<Result>::Deinitialize() {
    for (const Provider& provider : providers)
        provider->Deinitialize();
    providers.clear();
    // Selections and loads still waiting see this when they resume and give up.
    cancelTokenSource.Cancel();
    prepareOnFinished = false;
}

// The frame's wait lets Initialize return before the first state is reported. This cycle is not
// kept in prepareTask, so a Prepare call does not see it as running and starts its own, which
// cancels this one.
template <class Result>
Routine AdUnitControllerBase<Result>::DelayedPrepare(std::string placement) {
    co_await base::NextFrame();
    co_await PrepareInternal(placement, false);
}

template <class Result>
Task<> AdUnitControllerBase<Result>::PrepareInternal(std::string placement, bool immediate) {
    // The previous provider must fall silent first, or its late states would be taken for those of
    // the new cycle.
    StopListening();
    if (providers.empty()) {
        LogCycle("No providers were found.");
        co_return StateChangedHandler(AdState::PrepareFailed);
    }

    currentPlacement = placement;
    const base::CancellationToken token = RenewToken();
    // Read before the wait, during which Initialize could replace currentSelector.
    const std::string selector = ClassName(*currentSelector);
    Provider provider;
    try {
        const AdState state = State();
        // State() is that of the previous provider, or Default without one. Preparing is therefore
        // not announced when that provider is, for example, already Ready.
        if (state == AdState::PreInitialization || state == AdState::Finished || state == AdState::Default)
            StateChangedHandler(AdState::Preparing);
        provider = co_await SelectProvider(placement, immediate, token);
    } catch (const std::exception& error) {
        // An error in a cancelled selection is dropped, and the check below ends the cycle.
        // Otherwise the cycle counts as failed.
        if (!token.IsCancelled()) {
            Log::ErrorFormat("[Advertisements:{0}:PrepareInternal] Selector {1} threw an exception {2}.",
                             ClassName(*this), selector, error.what());
            co_return StateChangedHandler(AdState::PrepareFailed);
        }
    }
    // A cancelled selection usually answers none, which must not undo the newer cycle.
    if (token.IsCancelled())
        co_return LogCycle("Prepare was cancelled, aborting");

    // Set even when null, so that a show after a failed selection does not fall back on the
    // previous provider.
    SetCurrentProvider(provider);
    if (!provider) {
        LogCycle(fmt::format("Selector {} returned null.", selector));
        co_return StateChangedHandler(AdState::PrepareFailed);
    }
    LogCycle(fmt::format("Selector {} returned {}, it's state is {}.", selector, ClassName(*provider),
                         NameOf(provider->State())));
    // Subscribed before the wait, because AwaitReady counts on the handler having heard the
    // provider's own PrepareFailed.
    provider->StateChanged += {this, &AdUnitControllerBase::StateChangedHandler};
    co_await AwaitReady(provider, placement, immediate);
}

template <class Result>
Task<> AdUnitControllerBase<Result>::AwaitReady(Provider provider, std::string placement, bool immediate) {
    if (!provider->IsReady()) {
        LogCycle("Provider was not ready, trying to prepare async.");
        // Cancels the token used for the selection and gives the wait a fresh one. The selection's
        // token says nothing about this cycle from here on.
        const base::CancellationToken token = RenewToken();
        co_await PrepareAsync(provider, placement, token);
        if (token.IsCancelled())
            co_return LogCycle("Prepare was cancelled, aborting");
        LogCycle(base::Format("Finished awaiting prepare, state is {0}, isReady={1}",
                              {NameOf(provider->State()), provider->IsReady()}));
    }

    // Asked again because the wait can also end by failure or timeout. A provider that timed out
    // while still in Preparing has reported no failure, so it is reported here.
    if (!provider->IsReady()) {
        Log::InfoFormat("[Advertisements:{0}:PrepareInternal Provider failed to get ready.", ClassName(*this));
        // The handler has heard that state from the provider itself.
        if (provider->State() != AdState::PrepareFailed)
            StateChangedHandler(AdState::PrepareFailed);
    } else if (!immediate) {
        StateChangedHandler(AdState::Ready);
    }
}

template <class Result>
auto AdUnitControllerBase<Result>::SelectProvider(std::string placement, bool immediate, base::CancellationToken token)
    -> Task<Provider> {
    // A copy, so the selector's list stays whole if Deinitialize clears providers during the wait.
    const ProviderList candidates(providers.begin(), providers.end());
    const ProviderPtr chosen = co_await currentSelector->SelectProvider(candidates, placement, immediate, token);
    // Null stays null, and a provider for another kind of result becomes null too.
    co_return std::dynamic_pointer_cast<IAdUnitProvider<Result>>(chosen);
}

template <class Result>
base::CancellationToken AdUnitControllerBase<Result>::RenewToken() {
    // The new source is in place before the old one is cancelled, so code that runs on the
    // cancellation already finds the new one.
    std::exchange(cancelTokenSource, base::CancellationSource()).Cancel();
    return cancelTokenSource.Token();
}

// Moves no subscription. StopListening knows only currentProvider, so it has to run before a
// provider that StateChangedHandler listens to is replaced.
template <class Result>
void AdUnitControllerBase<Result>::SetCurrentProvider(Provider provider) {
    if (configNode->debugProviderStateChanges && provider != currentProvider)
        Log::InfoFormat("[{0}] Changing current provider to {1}", ClassName(*this),
                        provider ? ClassName(*provider) : "null");
    currentProvider = std::move(provider);
}

template <class Result>
void AdUnitControllerBase<Result>::StopListening() {
    if (currentProvider)
        currentProvider->StateChanged -= {this, &AdUnitControllerBase::StateChangedHandler};
}

template <class Result>
void AdUnitControllerBase<Result>::SendPrepareCallback(bool result) {
    // Emptied before the call, so each callback runs once, and one that registers another callback
    // adds it to the next round.
    std::exchange(prepareResultCallback, {})(result);
    this->AvailabilityChanged(result);
}

template <class Result>
void AdUnitControllerBase<Result>::SendResultCallback(const Result& result) {
    std::exchange(finishedCallback, {})(result);
}

template <class Result>
void AdUnitControllerBase<Result>::LogCycle(const std::string& message) const {
    Log::InfoFormat("[Advertisements:{0}:PrepareInternal] {1}", ClassName(*this), message);
}

template class AdUnitControllerBase<IInterstitialAdResult>;
template class AdUnitControllerBase<IRewardedAdResult>;
template class AdUnitControllerBase<IBannerAdResult>;
template class AdUnitControllerBase<IMoreGamesAdResult>;

} // namespace Halvern::Advertisements
