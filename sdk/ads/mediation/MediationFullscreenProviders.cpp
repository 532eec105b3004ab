/*
 * Runs interstitial, rewarded and app-open ads through one shared flow over the mediation SDK.
 * Loading and showing are only requests; the outcome arrives later through the callbacks bound in
 * BindEvents, which update the revenue or result and then pass through Enter to log and change
 * state. The three concrete providers supply their format, the config field holding their unit id
 * and their log words, and override just the steps where they differ.
 */
#include "sdk/ads/mediation/MediationFullscreenProviders.h"

namespace Halvern::Advertisements::Mediation {

using platform::AdError, platform::AdFormat, platform::AdInfo, platform::MediationSdk;

// The SDK is asked about the ad only once it is initialized; the order of the two tests ensures
// that.
template <class Result, class Record>
bool MediationFullscreenProvider<Result, Record>::IsReady() const {
    return MediationSdk().IsInitialized() && MediationSdk().IsReady(this->kind.format, this->adUnitId);
}

template <class Result, class Record>
void MediationFullscreenProvider<Result, Record>::PrepareInternal() {
    MediationSdk().Load(this->kind.format, this->adUnitId);
}

// Success is not reported here: Showing is set when the SDK calls Displayed. An ad that is not
// ready produces no such callback, so that case sets its own final state.
template <class Result, class Record>
void MediationFullscreenProvider<Result, Record>::ShowInternal() {
    if (IsReady())
        return MediationSdk().Show(this->kind.format, this->adUnitId, this->currentPlacement);
    Log::InfoFormat("{0} Cannot show, the ad is not ready", this->kind.preamble);
    // The cycle has begun, and its callers wait for it to end.
    this->SetState(AdState::ShowFailed);
}

template <class Result, class Record>
void MediationFullscreenProvider<Result, Record>::BindEvents(platform::AdCallbacks& callbacks) {
    this->Bind(callbacks.Loaded, [this](const AdInfo& info) {
        // Stored before Ready is entered, so that code reacting to the state sees the revenue of
        // this ad and not of the one before.
        this->expectedRevenue = info.revenue;
        Enter(AdState::Ready, words.loaded, Details(info));
    });
    this->Bind(callbacks.LoadFailed,
               [this](const AdError& error) { Enter(AdState::PrepareFailed, words.loadFailed, Details(error)); });
    this->Bind(callbacks.Displayed, [this](const AdInfo& info) {
        // Only Displayed marks the show as a success; a show that fails leaves the flag alone.
        this->CurrentResult()->WasSuccess = true;
        Enter(AdState::Showing, words.displayed, Details(info));
    });
    this->Bind(callbacks.DisplayFailed,
               [this](const AdError& error) { Enter(AdState::ShowFailed, words.displayFailed, Details(error)); });
    this->Bind(callbacks.Clicked, [this](const AdInfo& info) {
        this->CurrentResult()->WasClicked = true;
        Enter(AdState::Clicked, words.clicked, Details(info));
    });
    this->Bind(callbacks.Hidden, [this](const AdInfo& info) { Enter(AdState::Finished, words.hidden, Details(info)); });
}

// Logs before changing state, so the callback's line precedes whatever the change sets off.
template <class Result, class Record>
void MediationFullscreenProvider<Result, Record>::Enter(AdState newState, const char* word,
                                                        const std::string& details) {
    Log::InfoFormat("{0} {1} AdUnit = {2} {3}", this->kind.preamble, word, this->adUnitId, details);
    this->SetState(newState);
}

// These bodies are compiled only here, so a provider with another pair of result types needs its
// own line.
template class MediationFullscreenProvider<IInterstitialAdResult, InterstitialAdResult>;
template class MediationFullscreenProvider<IRewardedAdResult, RewardedAdResult>;
template class MediationFullscreenProvider<IAppOpenAdResult, AppOpenAdResult>;

// The six words are matched by position to loaded, load failed, displayed, display failed, clicked
// and hidden. They share one type, so the compiler does not notice a swap: the fourth is what a
// DisplayFailed callback logs.
MediationInterstitialProvider::MediationInterstitialProvider()
    : MediationFullscreenProvider(
          {AdFormat::Interstitial, &MediationConfigNode::interstitialId, "[AlMAX Interstitial]"},
          {"OnInterstitialLoadedEvent", "OnInterstitialFailedEvent", "OnInterstitialDisplayEvent",
           "InterstitialFailedToDisplayEvent", "OnInterstitialClickedEvent", "OnInterstitialDismissedEvent"}) {}

MediationRewardedProvider::MediationRewardedProvider()
    : MediationFullscreenProvider({AdFormat::Rewarded, &MediationConfigNode::videoId, "[AlMAX Rewarded]"},
                                  {"OnRewardedAdLoadedEvent", "OnRewardedAdFailedEvent", "OnRewardedAdDisplayedEvent",
                                   "OnRewardedAdFailedToDisplayEvent", "OnRewardedAdClickedEvent",
                                   "OnRewardedAdDismissedEvent"}) {}

// Unlike the shared version, this hands the request to the SDK without asking for readiness; a
// failure it reports arrives as DisplayFailed and becomes ShowFailed.
void MediationRewardedProvider::ShowInternal() {
    MediationSdk().Show(kind.format, adUnitId, currentPlacement);
}

// The shared callbacks must be bound through the base call, or the rewarded ad would report its
// reward but no states.
void MediationRewardedProvider::BindEvents(platform::AdCallbacks& callbacks) {
    MediationFullscreenProvider::BindEvents(callbacks);
    Bind(callbacks.RewardReceived, [this](const std::string& label) {
        Log::InfoFormat("{0} OnRewardedAdReceivedRewardEvent AdUnit = {1}  Label={2}", kind.preamble, adUnitId, label);
        // A reward changes no state. It is noted on the result, separately from success, so an ad
        // can be displayed without having paid out.
        CurrentResult()->WasRewarded = true;
    });
}

MediationAppOpenProvider::MediationAppOpenProvider()
    : MediationFullscreenProvider({AdFormat::AppOpen, &MediationConfigNode::appOpenAdId, "[AlMAX AppOpen]"},
                                  {"OnAppOpenLoadedEvent", "OnAppOpenLoadFailedEvent", "OnAppOpenDisplayEvent",
                                   "OnAppOpenFailedToDisplayEvent", "OnAppOpenClickedEvent",
                                   "OnAppOpenDismissedEvent"}) {}

// An empty unit id is logged as a configuration error, and no load is requested.
void MediationAppOpenProvider::PrepareInternal() {
    if (adUnitId.empty())
        Log::ErrorFormat("{0} AppOpenId is not set! Please check your Almax Provider config.", kind.preamble);
    else
        MediationFullscreenProvider::PrepareInternal();
}

} // namespace Halvern::Advertisements::Mediation
