/*
 * Gives games static calls for ads and events, backed by one engine component that the ad calls
 * create when it is missing. Games subscribe through the event accessors, and the private handlers
 * raise those events when the ad controllers report something. The handlers are bound and unbound
 * with the core's initialisation and shutdown, so the game's own subscriptions need not follow it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "sdk/ads/IAdvertisementsService.h"
#include "sdk/services/attribution/IAttributionService.h"

namespace Quenmark::Swiftplay {

using Halvern::Event, Halvern::Ref, Halvern::Task;

/// The SDK's older entry point for games: ads by placement, a no-ads switch and events for the ads' lifecycle. Newer
/// code asks the services themselves; several members remain only to tell older callers so.
class ORBKIT : public engine::Component {
public:
    // Preference key under which 1 means no ads. With another text, a choice already stored on a
    // device would no longer be found.
    static constexpr char NoAdsKey[] = "ORBKIT_NO_ADS";
    // Carried by the exception that GetParameter and GetLocalParameter throw.
    static constexpr char ConfigExceptionMessage[] =
        "Configuration from ORBKIT is no longer supported. Use Core.Config instead.";
    // Within the class this name means the text and hides a namespace of the same name, so types
    // from that namespace are written with their full path.
    static constexpr char Advertisements[] = "Please use Advertisements";

    static ORBKIT& Instance();
    /// Makes the persistent facade once.
    static void StartORBKIT();

    /// Permanently keeps ads off in later runs too.
    static void DisableAds(bool pernament);
    // May also start preparing an ad for the placement when none is ready.
    static bool IsInterstitialReady(const std::string& placement);
    // withCP has no effect on the answer.
    static bool IsRewardedReady(const std::string& placement, bool withCP);
    // Does nothing, and raises no event, while ads are switched off.
    static void ShowInterstitial(const std::string& placement);
    static void ShowRewarded(const std::string& placement);
    // Uses the facade's own placement, "default_banner".
    static void ShowBanner();
    static void ShowBanner(const std::string& placement);
    static void HideBanner();

    [[deprecated("Prepare through the advertising service's interstitial controller")]] static void
    StartCachingInterstitial();
    [[deprecated("Use the attribution service")]] static void SetCustomUserId(const std::string& customUserId);
    [[deprecated("Use Core.IsInitialized")]] static bool InitializationComplete();
    [[deprecated("Use the attribution service")]] static bool HasConversionData();
    [[deprecated("Use the attribution service")]] static std::optional<Halvern::Attribution::ConversionValues>
    ConversionData();
    // The position is ignored.
    [[deprecated("Use the tester GUI service")]] static void ShowFPSCounter(float x, float y);
    [[deprecated("Use the tester GUI service")]] static void HideFPSCounter();
    [[deprecated("Review mode is gone")]] static void SetReviewMode(bool reviewMode);
    /// The device's region as its two-letter ISO code.
    [[deprecated("Ask the device")]] static std::string GetDeviceRegion();
    [[deprecated("Use the consent service")]] static Task<> ShowConsent();
    // Not static, unlike its neighbours, so it is called on Instance(). It returns without waiting
    // for the user's answer.
    [[deprecated("Use the consent service")]] void ShowIdfaPopupInReview();
    static void ShowWifiSettings();

    [[deprecated("Not implemented")]] static void TrackNoRewardedVideo(const std::string& placement);
    [[deprecated("Not implemented")]] static std::string GetAppId();
    [[deprecated("Use Core.Config")]] static std::string GetParameter(const std::string& key);
    [[deprecated("Use Core.Config")]] static std::string GetLocalParameter(const std::string& key);
    [[deprecated("Use the rewarded controller's results")]] static bool IsRewardedShowed();
    [[deprecated("Use Advertisements")]] static void ShowMoreGames();

    // A finished video raises exactly one of success, fail and cancel, where cancel means that it
    // ended without a reward.
    static Event<>& VideoSuccessEvent();
    static Event<>& VideoFailEvent();
    static Event<>& VideoCancelEvent();
    static Event<>& VideoDisplayEvent();
    static Event<>& VideoClickEvent();
    // Raised only when the ad finished successfully. A failed show is reported by
    // InterstitialFailEvent.
    static Event<>& InterstitialCloseEvent();
    static Event<>& InterstitialDisplayEvent();
    static Event<>& InterstitialClickEvent();
    static Event<>& InterstitialFailEvent();
    static Event<>& BannerDisplayEvent();
    // Raised while the facade is being made, so subscribe before the first ad call.
    [[deprecated("Use Core.WillInitialize")]] static Event<>& InitializationStartEvent();
    [[deprecated("Follow the application's focus")]] static Event<>& BackFromBackgroundEvent();
    // Raised again after a later core initialisation if the social SDK is ready by then.
    [[deprecated("Use the social service's SdkInitialized")]] static Event<>& FbInitComplete();
    /// Nothing raises it any more.
    [[deprecated("Use the attribution service")]] static Event<const Halvern::Attribution::ConversionValues&>&
    ReceivedConversionData();

    bool IsPaused() const { return isPaused; }

private:
    void OnPauseChanged(bool paused) override;
    void OnCoreInitialization();
    void OnCoreDeinitialization();
    void OnFbInitComplete();
    void SetAdEvents();
    void UnbindEvents();

    void OnInterstitialShowing();
    void OnInterstitialClicked();
    void OnInterstitialShowFailed();
    void OnInterstitialFinished(const Halvern::Advertisements::IInterstitialAdResult& result);
    // Bound like the other handlers, but the facade has no event for readiness, so nothing
    // follows.
    void OnRewardedReady() {}
    void OnRewardedShowing();
    void OnRewardedClicked();
    void OnRewardedFinished(const Halvern::Advertisements::IRewardedAdResult& result);
    void OnBannerShowing();

    // Follows the last OnPauseChanged, and is false until the first one.
    bool isPaused = false;
};

} // namespace Quenmark::Swiftplay
