/*
 * Carries an ad provider from a prepare request to a show on top of the mediation SDK, leaving
 * loading, showing and event details to the subclass hooks. Prepare hands OnSdkStarted to
 * MediationSdkInitializer, which calls it once the SDK start has been requested or reported; then
 * events are bound and PrepareInternal runs. Initialize has to come first, because the filter in
 * Bind compares the unit of an event with adUnitId.
 */
#include "sdk/ads/mediation/MediationProviderBase.h"

#include "sdk/ads/IAdvertisementsService.h"
#include "sdk/ads/mediation/MediationSdkInitializer.h"
#include "sdk/core/Core.h"

namespace Halvern::Advertisements::Mediation {

std::string Details(const platform::AdInfo& info) {
    return base::Format(
        "adUnitId {0} networkName {1} creativeIdentifier {2} placement {3} revenue {4}",
        {info.adUnitIdentifier, info.networkName, info.creativeIdentifier, info.placement, info.revenue});
}

std::string Details(const platform::AdError& error) {
    return fmt::format("Code={} Message={} AdLoadFailureInfo={} MediatedNetworkErrorMessage= {}", error.code,
                       error.message, error.adLoadFailureInfo, error.mediatedNetworkErrorMessage);
}

// The result is made on the first request, for the current placement, and kept until Show replaces
// it.
template <class Result>
std::shared_ptr<Result> MediationProviderBase<Result>::CurrentResult() {
    if (!currentResult)
        currentResult = CreateResult(currentPlacement);
    return currentResult;
}

template <class Result>
void MediationProviderBase<Result>::Initialize() {
    adUnitId = (*MediationConfigNode::Read()).*kind.adUnitId;
}

template <class Result>
void MediationProviderBase<Result>::Prepare(const std::string& placement) {
    Log::InfoFormat("[{0}]: prepare starting (state {1})", ClassName(*this), NameOf(State()));
    if (!placement.empty())
        currentPlacement = placement;
    if (this->IsReady())
        return Log::InfoFormat("{0}: Prepare not starting (already in state {1})", kind.preamble, NameOf(State()));
    SetState(AdState::Preparing);
    Log::InfoFormat("{0}: prepare starting", kind.preamble);
    MediationSdkInitializer::EnsureInitialization({this, &MediationProviderBase::OnSdkStarted});
}

template <class Result>
void MediationProviderBase<Result>::OnSdkStarted() {
    // Later prepares, and the second call that the initializer makes to its first caller, also end
    // up here. The flag keeps the events from being subscribed again, while PrepareInternal runs
    // each time.
    if (!std::exchange(eventBindingComplete, true)) {
        // Bind registers its handlers under this object, so it must exist first.
        binding = std::make_unique<base::Tracked>();
        platform::AdCallbacks& callbacks = platform::MediationSdk().Callbacks(kind.format);
        Bind(callbacks.RevenuePaid, [](const platform::AdInfo& info) {
            if (const auto service = Core::GetService<IAdvertisementsService>())
                service->AdImpression({MediationName, info.placement, info.revenue, info.networkName, info.adFormat,
                                       info.adUnitIdentifier});
        });
        BindEvents(callbacks);
    }
    PrepareInternal();
}

template <class Result>
void MediationProviderBase<Result>::Show(const std::string& placement) {
    Log::InfoFormat("{0}: Show show starting (state {1})", kind.preamble, NameOf(State()));
    if (!placement.empty())
        currentPlacement = placement;
    if (State() != AdState::Ready)
        Prepare(currentPlacement);
    // Replaced before ShowInternal, so that events raised by the show do not find the previous
    // result.
    currentResult = CreateResult(currentPlacement);
    SetState(AdState::WillShow);
    ShowInternal();
}

// The bodies above are in a source file, so a result interface needs its instantiation here for
// its provider to link.
template class MediationProviderBase<IInterstitialAdResult>;
template class MediationProviderBase<IRewardedAdResult>;
template class MediationProviderBase<IBannerAdResult>;
template class MediationProviderBase<IAppOpenAdResult>;

} // namespace Halvern::Advertisements::Mediation
