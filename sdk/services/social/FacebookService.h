/*
 * Declares the service that stands between the game and the Facebook SDK, and the state it keeps
 * while the SDK is not up yet. OnInitialize fills configNode and consentService, which the
 * start-up and consent handlers rely on. From there initStarted guards the time between the start
 * request and its completion, and eventsQueue collects the app events that OnInitComplete later
 * sends.
 */
#pragma once

#include "sdk/services/consent/IConsentService.h"
#include "sdk/services/social/FacebookConfigNode.h"
#include "sdk/services/social/IFacebookService.h"

#include <deque>

namespace Halvern::Facebook {

/// The social network's SDK, started once the player's consents allow it.
class FacebookService : public CoreService, public IFacebookService {
public:
    /// How the consent platform knows the social network.
    static constexpr char UsercentricsServiceId[] = "agx3RGY_h";
    // IsReady logs this after the name of the refused or postponed operation.
    static constexpr char FacebookNotInitializedMessage[] =
        "Facebook is not Initialized, check if method is not invoked too fast and if configuration is correct.";

    bool IsSdkInitialized() const override;
    bool IsLoggedIn() const override;
    // Safe to repeat: calls made while a start is running or after it has finished have no effect.
    void InitializeSdk() override;

    void FacebookLogin(const std::vector<std::string>& permissions, Callback<const LoginResult&> callback) override;
    void FacebookLogin(const std::vector<std::string>& permissions, bool readPermission,
                       Callback<const LoginResult&> callback) override;
    void FacebookLogout() override;

    void LogEvent(const std::string& logEventName) override;
    void LogEvent(const std::string& logEventName, std::optional<float> valueToSum,
                  const std::optional<EventParameters>& parameters) override;
    // Both purchase forms need a running SDK, so callers should wait for SdkInitialized.
    void LogPurchase(float purchaseValue, const std::string& currency) override;
    void LogPurchase(float purchaseValue, const std::string& currency, const EventParameters& parameters) override;
    void LogLevelEvent(int level) override;
    void LogCompletedTutorial(const std::string& contentId, bool success) override;
    void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType, float totalValue) override;

    void GraphApiCall(const std::string& query, HttpMethod method, Callback<const GraphApiResult&> callback) override;
    void GraphApiCall(const std::string& query, HttpMethod method, const OrderedMap<std::string, std::string>& formData,
                      Callback<const GraphApiResult&> callback) override;
    void ShareLink(const std::string& link, Callback<const ShareResult&> callback) override;
    void Invite(const std::string& message, Callback<const InviteResult&> callback) override;

private:
    /// An app event that waits for the SDK.
    struct FbEvent {
        std::string eventName;
        // The brace lists in the source file fill these fields by position: name, parameters,
        // value. LogAppEvent and the public LogEvent take the value before the parameters, so take
        // care when copying arguments across.
        std::optional<EventParameters> parameters;
        std::optional<float> eventValue;
    };

    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnConsentFailed(const std::string& text);
    void OnConsentChanged(Privacy::ConsentType type);
    void OnInitComplete();
    void OnHideGame(bool isGameShown);
    bool HasAdvertisingIdConsents() const;
    Privacy::ConsentStatus AdvertisingIdStatus() const;
    void SetLegalConsent(Privacy::ConsentStatus status);
    void SetAdvertisingIdConsent(Privacy::ConsentStatus status);
    /// Warns when the SDK is not ready.
    bool IsReady(const char* operation) const;
    // The way in for app events built from fixed names; `operation` only serves the log.
    void SendOrQueue(const char* operation, FbEvent event);

    std::shared_ptr<Configuration::FacebookConfigNode> configNode;
    // Empty until OnInitialize, which is what OnDeinitialize tests.
    Ref<Privacy::IConsentService> consentService;
    // True from the call to Init until OnInitComplete; whether the SDK is up is asked of the SDK
    // itself.
    bool initStarted = false;
    // Filled at the back while the SDK is not initialized and emptied from the front in
    // OnInitComplete, which keeps the order of the calls.
    std::deque<FbEvent> eventsQueue;
};

} // namespace Halvern::Facebook
