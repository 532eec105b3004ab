/*
 * Adapts the mediation SDK's events to the show, preload and ready calls of the ad interfaces.
 * Initialize starts the SDK, and its completion event triggers the first loads and the
 * subscriptions to ad events. A show is accepted only when an ad is ready; it stores the caller's
 * two callbacks, and a later SDK event runs the fitting one. After an ad closes or fails, the next
 * is requested, so one is usually waiting. The ad unit ids are shared by the whole process, while
 * the callbacks belong to the adapter object.
 */
#include "studio/ads/AdsNetworkMediationSdk.h"

#include "base/Log.h"
#include "platform/IMediationSdk.h"

#include <utility>

namespace mossel::Ads::Networks::MediationSdk {
namespace {

using base::LogError, base::LogInfo;
using platform::AdError, platform::AdFormat, platform::AdInfo;

// Kept outside the adapter so that the static setters work before AdsManager has created one.
struct Settings {
    std::string interstitialAdUnitIdentifier = "_interstitial_unit_";
    std::string rewardedAdUnitIdentifier = "_rewarded_unit_";
    std::string bannerAdUnitIdentifier = "_banner_unit_";
    std::string sdkKey;
};
base::ProcessState<Settings> settings;
base::ProcessState<base::Event<>> finishedSdkInitialization;

platform::IMediationSdk& Sdk() {
    return platform::MediationSdk();
}

// Empties the stored action before running it. A callback that starts another show can then store
// a new action in the same place without having it wiped afterwards.
void CallOnce(Action& action) {
    std::exchange(action, {})();
}

} // namespace

base::Event<>& AdsNetworkMediationSdk::OnFinishedSdkInitialization() {
    return *finishedSdkInitialization;
}

// Ids are read afresh at each SDK call. A change therefore affects later loads, ready checks and
// shows, but not a load already requested under the old id.
void AdsNetworkMediationSdk::SetIdForAdUnit(AdsUnits unit, std::string id) {
    if (unit == AdsUnits::Interstitial)
        settings->interstitialAdUnitIdentifier = std::move(id);
    else if (unit == AdsUnits::Rewarded)
        settings->rewardedAdUnitIdentifier = std::move(id);
    else if (unit == AdsUnits::Banner)
        settings->bannerAdUnitIdentifier = std::move(id);
}

void AdsNetworkMediationSdk::OverrideSdkKey(std::string sdkKey) {
    settings->sdkKey = std::move(sdkKey);
}

void AdsNetworkMediationSdk::Initialize() {
    // Subscribed before the start, so that a completion reported at once is not missed.
    Sdk().SdkInitialized += {this, &AdsNetworkMediationSdk::OnSdkInitialized};
    Sdk().InitializeSdk();
}

void AdsNetworkMediationSdk::OnSdkInitialized() {
    LogInfo("MaxSDK initialized, preloading ads");
    // Subscribers run before the first loads, so ad unit ids that they set here are used by those
    // loads.
    OnFinishedSdkInitialization()();
    PreloadInterstitial();
    PreloadRewardedVideos();
    FollowInterstitials();
    FollowRewardedVideos();
}

void AdsNetworkMediationSdk::FollowInterstitials() {
    platform::AdCallbacks& ads = Sdk().Callbacks(AdFormat::Interstitial);
    ads.Loaded += {this, [](const std::string&, const AdInfo&) { LogInfo("[AppLovin] Interstitial ad loaded."); }};
    ads.LoadFailed += {this, [this](const std::string&, const AdError& error) {
                           PreloadInterstitial();
                           LogError("[AppLovin] Couldn't load interstitial ad. Error Code: {}", error.message);
                       }};
    ads.DisplayFailed += {this, [this](const std::string&, const AdError& error) {
                              // The next load is requested before the caller hears of the failure,
                              // so a callback that asks for an ad again finds one already on its
                              // way.
                              PreloadInterstitial();
                              CallOnce(onFailed);
                              LogError("[AppLovin] Couldn't display an interstitial ad. Error Code: {}", error.message);
                          }};
    // For an interstitial, closing is the success: there is no reward to wait for, and the caller
    // resumes once the ad has left the screen.
    ads.Hidden += {this, [this](const std::string&, const AdInfo&) {
                       PreloadInterstitial();
                       CallOnce(onCompleted);
                       LogInfo("[AppLovin] Interstitial ad hidden.");
                   }};
}

// The outcome of a rewarded ad is spread over two events: the reward completes it, and closing
// without a reward fails it. That is why closing has to consult rewardReceived here, unlike for
// interstitials.
void AdsNetworkMediationSdk::FollowRewardedVideos() {
    platform::AdCallbacks& ads = Sdk().Callbacks(AdFormat::Rewarded);
    ads.Loaded += {this, [](const std::string&, const AdInfo&) { LogInfo("[AppLovin] Rewarded ad loaded."); }};
    ads.LoadFailed += {this, [this](const std::string&, const AdError& error) {
                           PreloadRewardedVideos();
                           LogError("[AppLovin] Couldn't load rewarded ad. Error Code: {}", error.message);
                       }};
    ads.DisplayFailed += {this, [this](const std::string&, const AdError& error) {
                              PreloadRewardedVideos();
                              CallOnce(onFailed);
                              LogError("[AppLovin] Couldn't display a rewarded ad. Error Code: {}", error.message);
                          }};
    ads.RewardReceived += {this, [this](const std::string&, const std::string&) {
                               // Remembered for the Hidden handler, which would otherwise report a
                               // failure after the success.
                               rewardReceived = true;
                               CallOnce(onCompleted);
                               LogInfo("[AppLovin] Rewarded ad receive success.");
                           }};
    ads.Hidden += {this, [this](const std::string&, const AdInfo&) {
                       PreloadRewardedVideos();
                       // After a reward, onCompleted has already run and closing stays silent.
                       // Without one, the user left early and the caller gets onFailed.
                       if (!rewardReceived)
                           CallOnce(onFailed);
                       LogInfo("[AppLovin] Rewarded ad hidden.");
                   }};
}

// When no ad is ready, neither callback is stored or run: the false result lets the caller try
// another adapter, and the callbacks of an ad still on screen stay untouched.
bool AdsNetworkMediationSdk::ShowInterstitial(Action completed, Action failed) {
    if (!HasInterstitial()) {
        LogInfo("MaxSdk Interstitial is not ready");
        // Too late for this request, but a later one may find the ad loaded.
        PreloadInterstitial();
        return false;
    }
    // Stored before Show, since the SDK may report an outcome while that call is still running.
    // Both ad formats share this one pair, so a new show replaces what the last one left.
    onCompleted = std::move(completed);
    onFailed = std::move(failed);
    Sdk().Show(AdFormat::Interstitial, settings->interstitialAdUnitIdentifier, {});
    return true;
}

void AdsNetworkMediationSdk::PreloadInterstitial() {
    LogInfo("MaxSdk preloading interstitial, ad unit: {}", settings->interstitialAdUnitIdentifier);
    Sdk().Load(AdFormat::Interstitial, settings->interstitialAdUnitIdentifier);
}

bool AdsNetworkMediationSdk::HasInterstitial() {
    return Sdk().IsReady(AdFormat::Interstitial, settings->interstitialAdUnitIdentifier);
}

bool AdsNetworkMediationSdk::ShowRewardedVideo(Action completed, Action failed) {
    if (!HasRewardedVideo()) {
        LogInfo("MaxSDK Rewarded Video is not ready");
        PreloadRewardedVideos();
        return false;
    }
    onCompleted = std::move(completed);
    onFailed = std::move(failed);
    // Cleared for each show; a reward left over from the previous ad would hide that this one was
    // closed early.
    rewardReceived = false;
    LogInfo("MaxSdk: ShowRewardedVideo");
    Sdk().Show(AdFormat::Rewarded, settings->rewardedAdUnitIdentifier, {});
    return true;
}

void AdsNetworkMediationSdk::PreloadRewardedVideos() {
    LogInfo("MaxSdk preloading rewarded video, ad unit: {}", settings->rewardedAdUnitIdentifier);
    Sdk().Load(AdFormat::Rewarded, settings->rewardedAdUnitIdentifier);
}

bool AdsNetworkMediationSdk::HasRewardedVideo() {
    return Sdk().IsReady(AdFormat::Rewarded, settings->rewardedAdUnitIdentifier);
}

// The banner is created anew for each show, because HideBanner destroys it. Its background is set
// before it becomes visible.
void AdsNetworkMediationSdk::ShowBanner() {
    Sdk().CreateBanner(settings->bannerAdUnitIdentifier);
    Sdk().SetBannerBackgroundColor(settings->bannerAdUnitIdentifier, base::Color::Black);
    Sdk().ShowBanner(settings->bannerAdUnitIdentifier);
}

// AdsManager hides banners on all adapters, so this can run on one that has shown none.
void AdsNetworkMediationSdk::HideBanner() {
    Sdk().HideBanner(settings->bannerAdUnitIdentifier);
    Sdk().DestroyBanner(settings->bannerAdUnitIdentifier);
}

} // namespace mossel::Ads::Networks::MediationSdk
