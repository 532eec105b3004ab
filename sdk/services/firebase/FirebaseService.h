#pragma once

#include "sdk/services/firebase/IFirebaseService.h"

namespace Halvern::Firebase {

/// Analytics on one platform.
class IFirebase : public IFirebaseAnalytics {
public:
    static IFirebase& Shared();

    /// Does nothing when it is initialised.
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

class FirebaseService : public CoreService, public IFirebaseService {
public:
    static constexpr std::size_t UserPropertyValueMaxLength = 36;

    void LogEvent(const std::string& eventName, const std::optional<Parameters>& parameters) override {
        firebase.LogEvent(eventName, parameters);
    }
    void LogEventOnce(const std::string& eventName) override { firebase.LogEventOnce(eventName); }
    void SetConsent(bool hasConsent) override { firebase.SetConsent(hasConsent); }
    void SetUserId(const std::string& userId) override { firebase.SetUserId(userId); }
    void SetUserPropertyString(const std::string& name, const NullableText& value) override;
    void SetSessionTimeoutDuration(std::int64_t seconds) override { firebase.SetSessionTimeoutDuration(seconds); }
    std::string AppInstanceId() const override { return firebase.AppInstanceId(); }
    Event<const std::string&>& AppInstanceIdReceived() override { return firebase.AppInstanceIdReceived(); }
    bool HasConsent() const override { return firebase.HasConsent(); }
    Event<bool>& HasConsentChanged() override { return firebase.HasConsentChanged(); }

private:
    void OnInitialize() override { firebase.Initialize(); }
    void OnDeinitialize() override { firebase.Deinitialize(); }

    IFirebase& firebase = IFirebase::Shared();
};

} // namespace Halvern::Firebase
