#pragma once

#include "base/Event.h"
#include "base/math/Color.h"
#include "platform/Installed.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string creativeIdentifier;
    std::string placement;
    std::string adFormat;
    double revenue = 0; ///< US dollars.
};

struct AdError {
    int code = 0;
    std::string message;
    std::string adLoadFailureInfo;
    std::string mediatedNetworkErrorMessage;
};

/// The callbacks of one format. Each begins with the ad unit's id. They come after the call, on the main thread.
struct AdCallbacks {
    base::Event<const std::string&, const AdInfo&> Loaded, Displayed, RevenuePaid, Clicked, Hidden;
    base::Event<const std::string&, const AdError&> LoadFailed, DisplayFailed;
    /// With the reward's label, before Hidden.
    base::Event<const std::string&, const std::string&> RewardReceived;
};

/// The ad mediation SDK.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;
    /// SdkInitialized follows.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    // For the full-screen formats.

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    /// Uses up the loaded ad. Always ends in Hidden or DisplayFailed.
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    /// At the bottom centre. It loads by itself.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, base::Color color) = 0;
    /// One that has not loaded yet appears when it has.
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    AdCallbacks& Callbacks(AdFormat format) { return callbacks[static_cast<int>(format)]; }

    base::Event<> SdkInitialized;

private:
    std::array<AdCallbacks, 4> callbacks;
};

inline IMediationSdk& MediationSdk() {
    return Installed<IMediationSdk>::Get();
}

} // namespace platform
