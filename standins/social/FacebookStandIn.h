#pragma once

#include "platform/IFacebookSdk.h"
#include "standins/device/DeviceRecord.h"

namespace standins {

/// The social network's SDK. It records what it is sent in "facebook", with tokens masked, and answers logins, Graph
/// requests, shares and invites with canned answers of a test account. In the section "social" of the device's
/// settings, `failing` makes every request answer with an error.
class FacebookStandIn : public platform::IFacebookSdk {
public:
    void Init(const InitOptions& options, base::Callback<bool> hideGame, base::Callback<> completed) override;
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<base::Json::Object>& parameters) override;
    void LogPurchase(float value, const std::string& currency,
                     const std::optional<base::Json::Object>& parameters) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Answer answer) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Answer answer) override;
    void LogOut() override;
    void Api(const std::string& query, HttpMethod method, Answer answer,
             const base::OrderedMap<std::string, std::string>& formData) override;
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   Answer answer) override;
    void AppRequest(const std::string& message, Answer answer) override;
    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;

private:
    void LogIn(const char* kind, const std::vector<std::string>& permissions, Answer answer);
    /// Answers in a later frame, or with an error when the settings say so.
    void Later(Result result, Answer answer) const;

    DeviceRecord record{"facebook"};
    base::Callback<bool> hideGame;
    bool initialized = false;
    bool loggedIn = false;
};

} // namespace standins
