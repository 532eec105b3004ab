/*
 * Passes static ad calls on to the controllers of the advertising service and turns the
 * controllers' events into the facade's own. One State holds the single component, the no-ads
 * switch, the cached controllers and the events, so static calls and member handlers work on the
 * same data. The first ad call creates the component, which binds its handlers once the core is
 * initialised and drops them, then the cached references, when the core shuts down. Other calls
 * look up their service each time and mostly do nothing when it is absent.
 */
#include "sdk/facade/ORBKIT.h"

#include "base/ProcessState.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "platform/Device.h"
#include "platform/bridge/Bridge.h"
#include "sdk/core/Core.h"
#include "sdk/core/config/CoreModuleInfo.h"
#include "sdk/core/logging/Log.h"
#include "sdk/services/advertisingid/IAdvertisingIdService.h"
#include "sdk/services/consent/IConsentService.h"
#include "sdk/services/firebase/CrashlyticsService.h"
#include "sdk/services/social/IFacebookService.h"
#include "sdk/testergui/ITesterGUIService.h"

// The facade's own members are deprecated for its callers, not for itself.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Quenmark::Swiftplay {
namespace {

using namespace Halvern;
using namespace Halvern::Advertisements;
using Facade = ORBKIT;

/// Placements of the facade's own.
constexpr char DefaultBannerPlacement[] = "default_banner";
constexpr char CachingPlacement[] = "StartCachingInterstitial";

// The events live here and not in the component, so a game can subscribe before the facade exists.
struct State {
    Ref<ORBKIT> instance;
    bool noAds = false;
    // These four are filled by the accessors below on first use and emptied when the core shuts
    // down, so that the next use fetches them anew.
    Ref<IAdvertisementsService> advertisements;
    Ref<IInterstitialController> interstitial;
    Ref<IRewardedController> rewarded;
    Ref<IBannerController> banner;

    // The On... handlers raise these. A rewarded video that finishes raises one of the first
    // three.
    Event<> videoSuccess, videoFail, videoCancel, videoDisplay, videoClick;
    Event<> interstitialClose, interstitialDisplay, interstitialClick, interstitialFail;
    Event<> initializationStart, bannerDisplay, backFromBackground, fbInitComplete;
    Event<const Attribution::ConversionValues&> receivedConversionData;
};
base::ProcessState<State> state;

// Only a service that was found is kept. An empty answer is asked for again at the next call, so
// calling this before the service exists does not fix the result.
Ref<IAdvertisementsService> Ads() {
    if (!state->advertisements)
        state->advertisements = Core::GetService<IAdvertisementsService>();
    return state->advertisements;
}

// Empty while there is no advertising service, so callers test the result before using it.
// Rewarded and Banner work the same way.
Ref<IInterstitialController> Interstitial() {
    if (!state->interstitial && Ads())
        state->interstitial = Ads()->GetInterstitialController();
    return state->interstitial;
}

Ref<IRewardedController> Rewarded() {
    if (!state->rewarded && Ads())
        state->rewarded = Ads()->GetRewardedController();
    return state->rewarded;
}

Ref<IBannerController> Banner() {
    if (!state->banner && Ads())
        state->banner = Ads()->GetBannerController();
    return state->banner;
}

// Asking has a side effect: a controller that is not ready is told to prepare the placement and is
// then asked once more. The first call may thus answer false and a later one true. The placement
// matters only to Prepare, since readiness is asked of the controller as a whole. The no-ads
// switch plays no part in the answer.
template <class Controller>
bool IsReady(const Ref<Controller>& controller, const std::string& placement) {
    if (!controller)
        return false;
    if (controller->IsReady())
        return true;
    controller->Prepare(placement);
    return controller->IsReady();
}

// Being marked noreturn lets the members below that promise a value end with this call and no
// return statement.
[[noreturn]] void NotImplemented(const std::string& message = {}) {
    throw base::NotImplementedError(message);
}

} // namespace

ORBKIT& ORBKIT::Instance() {
    if (!state->instance)
        StartORBKIT();
    return *state->instance;
}

// Once the instance exists a further call returns at once, so the start event is raised and the
// core's events are bound a single time.
void ORBKIT::StartORBKIT() {
    if (platform::Device::Current().runKind == platform::RunKind::Editor || state->instance)
        return;
    // Raised before the component is made, so only handlers added before the first ad call hear
    // it.
    state->initializationStart();
    const auto object = engine::SceneObject::Create("ORBKIT");
    // The core and the controllers call back into this component, so it has to outlive the scene
    // in which it was made.
    object->KeepAcrossScenes();
    state->instance = object->Add<ORBKIT>();
    // Only ever turns the switch on. A DisableAds(false) from before the start therefore survives
    // when nothing is stored.
    if (engine::Preferences::GetInt(NoAdsKey) == 1)
        state->noAds = true;
    ORBKIT& facade = *state->instance;
    // If the core is already up, its success event has passed, so the handler is run by hand. The
    // subscription below then serves a later initialisation, after a shutdown.
    if (Core::IsInitialized())
        facade.OnCoreInitialization();
    Core::InitializationSucceeded() += {&facade, &Facade::OnCoreInitialization};
    Core::WillDeinitialize() += {&facade, &Facade::OnCoreDeinitialization};
}

void ORBKIT::OnCoreInitialization() {
    Log::Info("ORBKIT :: OnCoreInitialization");
    // Each module's version becomes a custom key of the crash reports, named after the module.
    if (const auto crashes = Core::GetService<Firebase::IFirebaseCrashlyticsService>()) {
        for (const auto& [module, version] : ModuleInfo::CoreModuleInfo::Versions())
            crashes->SetCustomKey(module, version);
    }
    SetAdEvents();
    // The social SDK may be ready before or after the core. If it is ready, the event is raised
    // now, otherwise when SdkInitialized arrives.
    if (const auto social = Core::GetService<Facebook::IFacebookService>()) {
        if (social->IsSdkInitialized())
            OnFbInitComplete();
        else
            social->SdkInitialized += {this, &Facade::OnFbInitComplete};
    }
}

// Takes itself off SdkInitialized first, so one subscription leads to one fbInitComplete.
void ORBKIT::OnFbInitComplete() {
    if (const auto social = Core::GetService<Facebook::IFacebookService>())
        social->SdkInitialized -= {this, &Facade::OnFbInitComplete};
    state->fbInitComplete();
}

// Runs at each core initialisation. Every handler added here needs its counterpart in UnbindEvents
// with the same object and method. One left out there would stay bound through a shutdown and
// could be bound a second time by the next initialisation.
void ORBKIT::SetAdEvents() {
    if (const auto controller = Interstitial()) {
        controller->Finished += {this, &Facade::OnInterstitialFinished};
        controller->Showing += {this, &Facade::OnInterstitialShowing};
        controller->Clicked += {this, &Facade::OnInterstitialClicked};
        controller->ShowFailed += {this, &Facade::OnInterstitialShowFailed};
    }
    if (const auto controller = Rewarded()) {
        controller->Ready += {this, &Facade::OnRewardedReady};
        controller->Clicked += {this, &Facade::OnRewardedClicked};
        controller->Finished += {this, &Facade::OnRewardedFinished};
        controller->Showing += {this, &Facade::OnRewardedShowing};
    }
    // A banner that failed to show was not displayed, so its failure raises nothing.
    if (const auto controller = Banner())
        controller->Showing += {this, &Facade::OnBannerShowing};
}

// Unbinding comes first because UnbindEvents reaches the controllers through the very references
// that are cleared here.
void ORBKIT::OnCoreDeinitialization() {
    UnbindEvents();
    state->advertisements = {};
    state->interstitial = {};
    state->rewarded = {};
    state->banner = {};
}

// Reads the cached references and not the accessors, which would look up services again during the
// shutdown. A controller that was never fetched has nothing bound and is passed over.
void ORBKIT::UnbindEvents() {
    if (const auto controller = state->interstitial) {
        controller->Finished -= {this, &Facade::OnInterstitialFinished};
        controller->Showing -= {this, &Facade::OnInterstitialShowing};
        controller->Clicked -= {this, &Facade::OnInterstitialClicked};
        controller->ShowFailed -= {this, &Facade::OnInterstitialShowFailed};
    }
    if (const auto controller = state->rewarded) {
        controller->Ready -= {this, &Facade::OnRewardedReady};
        controller->Clicked -= {this, &Facade::OnRewardedClicked};
        controller->Finished -= {this, &Facade::OnRewardedFinished};
        controller->Showing -= {this, &Facade::OnRewardedShowing};
    }
    if (const auto controller = state->banner)
        controller->Showing -= {this, &Facade::OnBannerShowing};
}

// The event goes out before isPaused changes, so a handler that calls IsPaused() still sees the
// previous value.
void ORBKIT::OnPauseChanged(bool paused) {
    if (!paused)
        state->backFromBackground();
    isPaused = paused;
}

void ORBKIT::OnInterstitialShowing() {
    state->interstitialDisplay();
}

void ORBKIT::OnInterstitialClicked() {
    state->interstitialClick();
}

void ORBKIT::OnInterstitialShowFailed() {
    state->interstitialFail();
}

// An unsuccessful result raises nothing here. The game's fail event comes from the controller's
// ShowFailed alone.
void ORBKIT::OnInterstitialFinished(const IInterstitialAdResult& result) {
    if (!result.WasSuccess) {
        Log::Info("Not invoking events on finish as the ad failed");
        return;
    }
    state->interstitialClose();
}

void ORBKIT::OnRewardedShowing() {
    state->videoDisplay();
}

void ORBKIT::OnRewardedClicked() {
    state->videoClick();
}

// Success is tested first, so WasRewarded counts only for an ad that succeeded. Success with a
// reward raises videoSuccess, success without one raises videoCancel, and no success raises
// videoFail whatever WasRewarded says.
void ORBKIT::OnRewardedFinished(const IRewardedAdResult& result) {
    if (!result.WasSuccess)
        state->videoFail();
    else if (result.WasRewarded)
        state->videoSuccess();
    else
        state->videoCancel();
}

void ORBKIT::OnBannerShowing() {
    state->bannerDisplay();
}

// With false the switch is set only in memory. With true a 1 is also stored, the value that
// StartORBKIT looks for. It works before the facade is started, as it touches only the state and
// the preferences.
void ORBKIT::DisableAds(bool pernament) {
    if (pernament)
        engine::Preferences::SetInt(NoAdsKey, 1);
    state->noAds = true;
}

// Instance() is called for its effect, not its result: it starts the facade if need be, so that
// the handlers can be bound before an ad is used. The ad calls below begin the same way.
bool ORBKIT::IsInterstitialReady(const std::string& placement) {
    Instance();
    return IsReady(Interstitial(), placement);
}

// The second argument is ignored.
bool ORBKIT::IsRewardedReady(const std::string& placement, bool) {
    Instance();
    return IsReady(Rewarded(), placement);
}

// With ads off or no controller this returns silently. No fail event is raised, so a game must not
// wait for one.
void ORBKIT::ShowInterstitial(const std::string& placement) {
    Instance();
    if (!state->noAds && Interstitial())
        Interstitial()->Show(placement);
}

void ORBKIT::ShowRewarded(const std::string& placement) {
    Instance();
    if (!state->noAds && Rewarded())
        Rewarded()->Show(placement);
}

void ORBKIT::ShowBanner() {
    ShowBanner(DefaultBannerPlacement);
}

void ORBKIT::ShowBanner(const std::string& placement) {
    Instance();
    if (!state->noAds && Banner())
        Banner()->Show(placement);
}

void ORBKIT::HideBanner() {
    Instance();
    if (!state->noAds && Banner())
        Banner()->Hide();
}

// Prepares under a placement name of its own, so the caller needs none.
void ORBKIT::StartCachingInterstitial() {
    Instance();
    if (!state->noAds && Interstitial())
        Interstitial()->Prepare(CachingPlacement);
}

void ORBKIT::SetCustomUserId(const std::string& customUserId) {
    if (const auto attribution = Core::GetService<Attribution::IAttributionService>())
        attribution->SetCustomUserId(customUserId);
}

bool ORBKIT::InitializationComplete() {
    return Core::IsInitialized();
}

// Also true without an attribution service, when ConversionData returns nullopt. With one, any
// status but Unspecified gives true, so true is no promise of values.
bool ORBKIT::HasConversionData() {
    const auto attribution = Core::GetService<Attribution::IAttributionService>();
    return !attribution || attribution->ConversionDataStatus() != Attribution::ConversionStatus::Unspecified;
}

std::optional<Attribution::ConversionValues> ORBKIT::ConversionData() {
    const auto attribution = Core::GetService<Attribution::IAttributionService>();
    return attribution ? attribution->ConversionData() : std::nullopt;
}

void ORBKIT::ShowFPSCounter(float, float) {
    if (const auto gui = Core::GetService<TesterGUI::ITesterGUIService>())
        gui->ShowFPSCounter();
}

void ORBKIT::HideFPSCounter() {
    if (const auto gui = Core::GetService<TesterGUI::ITesterGUIService>())
        gui->HideFPSCounter();
}

void ORBKIT::SetReviewMode(bool) {}

std::string ORBKIT::GetDeviceRegion() {
    return platform::Device::Current().country;
}

// Catches nothing, so a failed request reaches whoever awaits the task.
Task<> ORBKIT::ShowConsent() {
    co_await Core::GetService<Privacy::IConsentService>()->AskForConsentAsync(Privacy::ConsentType::All);
}

void ORBKIT::ShowIdfaPopupInReview() {
    const auto identifiers = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    // A stored refusal is final here: the user is not asked again.
    if (!identifiers || identifiers->GetCachedConsentStatus() == Privacy::ConsentStatus::Denied)
        return;
    // The service is a parameter and not a capture because the lambda object is gone at the end of
    // this statement, while parameters live in the coroutine's own frame.
    [](Ref<Privacy::IConsentService> consents) -> Task<> {
        // Nobody awaits this task, so a failure is logged here or it would go unnoticed.
        try {
            co_await consents->AskForConsentAsync(Privacy::ConsentType::AdvertisingIdentifier);
        } catch (const std::exception& error) {
            Log::ErrorFormat("Error while showing popup: {0}", error.what());
        }
    }(Core::GetService<Privacy::IConsentService>());
}

void ORBKIT::ShowWifiSettings() {
    using platform::Bridge;
    const auto activity = Bridge::CurrentActivity();
    // The Intent is built from an action name alone, and Android picks the settings screen that
    // answers to it.
    activity->Call("startActivity", Bridge::New("android.content.Intent", "android.settings.WIFI_SETTINGS"));
}

void ORBKIT::TrackNoRewardedVideo(const std::string&) {
    NotImplemented();
}

std::string ORBKIT::GetAppId() {
    NotImplemented();
}

std::string ORBKIT::GetParameter(const std::string&) {
    NotImplemented(ConfigExceptionMessage);
}

std::string ORBKIT::GetLocalParameter(const std::string&) {
    NotImplemented(ConfigExceptionMessage);
}

bool ORBKIT::IsRewardedShowed() {
    NotImplemented("If you get this exception, please contact Tech");
}

void ORBKIT::ShowMoreGames() {
    NotImplemented(Advertisements);
}

// Hands out the shared event itself, so a handler added by the game sits on the same object that
// the On... methods raise. None of these accessors starts the facade.
Event<>& ORBKIT::VideoSuccessEvent() {
    return state->videoSuccess;
}
Event<>& ORBKIT::VideoFailEvent() {
    return state->videoFail;
}
Event<>& ORBKIT::VideoCancelEvent() {
    return state->videoCancel;
}
Event<>& ORBKIT::VideoDisplayEvent() {
    return state->videoDisplay;
}
Event<>& ORBKIT::VideoClickEvent() {
    return state->videoClick;
}
Event<>& ORBKIT::InterstitialCloseEvent() {
    return state->interstitialClose;
}
Event<>& ORBKIT::InterstitialDisplayEvent() {
    return state->interstitialDisplay;
}
Event<>& ORBKIT::InterstitialClickEvent() {
    return state->interstitialClick;
}
Event<>& ORBKIT::InterstitialFailEvent() {
    return state->interstitialFail;
}
Event<>& ORBKIT::BannerDisplayEvent() {
    return state->bannerDisplay;
}
Event<>& ORBKIT::InitializationStartEvent() {
    return state->initializationStart;
}
Event<>& ORBKIT::BackFromBackgroundEvent() {
    return state->backFromBackground;
}
Event<>& ORBKIT::FbInitComplete() {
    return state->fbInitComplete;
}
Event<const Attribution::ConversionValues&>& ORBKIT::ReceivedConversionData() {
    return state->receivedConversionData;
}

} // namespace Quenmark::Swiftplay
