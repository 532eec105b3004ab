#pragma once

#include "sdk/services/firebase/FirebaseService.h"

namespace Halvern::Firebase {

/// The bridge to the analytics plug-in. It follows the player's consent from the moment the core has started.
class AndroidFirebase : public base::Tracked, public IFirebase {
public:
    static constexpr char GoogleAnalyticsUsercentricsID[] = "LybGgI-lgioyYu";
    static constexpr char FirebaseAnalyticsJavaClass[] = "com.quenmark.sdk.firebase.core.Analytics";

    void Initialize() override;
    void Deinitialize() override;

    void LogEvent(const std::string& eventName, const std::optional<Parameters>& parameters) override;
    void LogEventOnce(const std::string& eventName) override;
    void SetConsent(bool value) override;
    void SetUserId(const std::string& userId) override;
    void SetUserPropertyString(const std::string& name, const NullableText& value) override;
    void SetSessionTimeoutDuration(std::int64_t seconds) override;
    std::string AppInstanceId() const override { return appInstanceId; }
    Event<const std::string&>& AppInstanceIdReceived() override { return appInstanceIdReceived; }
    bool HasConsent() const override { return hasConsent; }
    Event<bool>& HasConsentChanged() override { return hasConsentChanged; }

private:
    void FollowConsent();
    void OnConsentChanged(Privacy::ConsentType type);
    void CheckGoogleAnalyticsConsent();

    bool isInitialized = false;
    bool hasConsent = false;
    Event<bool> hasConsentChanged;
    std::string appInstanceId;
    Event<const std::string&> appInstanceIdReceived;
};

} // namespace Halvern::Firebase
