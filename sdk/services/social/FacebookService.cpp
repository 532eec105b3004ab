/*
 * Links the consent service and the game's calls to the installed Facebook SDK. Start-up
 * subscribes to consent changes and starts the SDK if automatic start is configured and the
 * advertising consent has a known status; otherwise a later consent change or a direct
 * InitializeSdk call can do it. On completion the consents are applied, the app is activated,
 * waiting events are sent in order, and listeners are told last. Operations that reach out to the
 * network first ask IsReady: early app events go to eventsQueue, while purchases, login, logout,
 * Graph calls, sharing and invites are dropped with a warning.
 */
#include "sdk/services/social/FacebookService.h"

#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Facebook {
namespace {

using namespace Privacy;
using Service = FacebookService;
using platform::IFacebookSdk;

// Looked up on every call instead of being stored, so the answer callbacks below can use it
// without holding the service.
IFacebookSdk& Sdk() {
    return platform::Installed<IFacebookSdk>::Get();
}

// Used for log lines only. Any status outside the three named cases reads as "Unknown".
const char* NameOf(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Granted:
        return "Granted";
    case ConsentStatus::Denied:
        return "Denied";
    case ConsentStatus::Unavailable:
        return "Unavailable";
    default:
        return "Unknown";
    }
}

} // namespace

// The handlers are attached before the status is checked: a consent that is already settled starts
// the SDK here, and a later one arrives through OnConsentChanged. InitializeSdk and OnInitComplete
// use configNode and consentService without a check, so this has to run before them.
void FacebookService::OnInitialize() {
    configNode =
        Core::Config()->GetConfigNode<Configuration::FacebookConfigNode>(Configuration::FacebookConfigNode::ConfigKey);
    consentService = Core::GetService<IConsentService>();
    consentService->AskForConsentFailed += {this, &Service::OnConsentFailed};
    consentService->ConsentChanged += {this, &Service::OnConsentChanged};
    // The consent is asked about last, so its warning can appear only when the SDK is down and
    // automatic start is on.
    if (!Sdk().IsInitialized() && configNode->initializeAutomatically && HasAdvertisingIdConsents())
        InitializeSdk();
}

void FacebookService::OnDeinitialize() {
    // An empty consentService, as before OnInitialize has run, leaves nothing to detach.
    if (!consentService)
        return;
    // These pairs must match the ones added in OnInitialize; otherwise the consent service would
    // keep handlers bound to this object.
    consentService->AskForConsentFailed -= {this, &Service::OnConsentFailed};
    consentService->ConsentChanged -= {this, &Service::OnConsentChanged};
}

bool FacebookService::IsSdkInitialized() const {
    return Sdk().IsInitialized();
}

bool FacebookService::IsLoggedIn() const {
    return Sdk().IsLoggedIn();
}

// Tests no consent itself: the automatic paths do so before they call, while a direct caller
// starts the SDK whatever the status is.
void FacebookService::InitializeSdk() {
    if (Sdk().IsInitialized() || initStarted)
        return;
    // Set before Init, so that a second call made before completion returns above, and so that a
    // completion raised from within Init would still be the last to write the flag.
    initStarted = true;
    IFacebookSdk::InitOptions options;
    options.appId = configNode->appId;
    options.clientToken = configNode->clientToken;
    options.cookie = configNode->cookie;
    options.logging = Log::CanDisplayLog(Severity::Info);
    options.status = configNode->status;
    options.xfbml = configNode->xfbml;
    Sdk().Init(options, {this, &Service::OnHideGame}, {this, &Service::OnInitComplete});
}

// The order matters: both consents are set before the app is activated and before any waiting
// event goes out, so nothing is sent from here under settings that ignore the player's choice. The
// statuses are read now, which also covers changes that came while the SDK was starting.
void FacebookService::OnInitComplete() {
    Log::InfoFormat("{0} :: {1}", "FacebookService", "OnInitComplete");
    initStarted = false;
    SetLegalConsent(consentService->GetConsentStatus(UsercentricsServiceId));
    SetAdvertisingIdConsent(AdvertisingIdStatus());
    Sdk().ActivateApp();
    // Oldest first. Each event is moved out and popped before it is sent, so the queue no longer
    // holds it during the SDK call.
    while (!eventsQueue.empty()) {
        const FbEvent event = std::move(eventsQueue.front());
        eventsQueue.pop_front();
        Sdk().LogAppEvent(event.eventName, event.eventValue, event.parameters);
    }
    // Raised last: listeners find the consents applied and the earlier events already handed over.
    SdkInitialized();
}

// The flag tells whether the game is visible, not the SDK's screen: false raises ViewWillShow and
// true raises ViewClosed.
void FacebookService::OnHideGame(bool isGameShown) {
    Log::InfoFormat("{0} :: {1} :: {2}", "FacebookService", "OnHideGame", isGameShown ? "True" : "False");
    if (isGameShown)
        ViewClosed();
    else
        ViewWillShow();
}

void FacebookService::OnConsentFailed(const std::string& text) {
    Log::InfoFormat("{0} :: {1} :: {2}", "FacebookService", "ConsentFailed", text);
}

// With the SDK running, only a Legal change is acted on. Before that, only an advertising change
// matters, as it may allow the automatic start; a Legal change is not lost, because OnInitComplete
// reads the current status. If a start is already under way, InitializeSdk ignores the repeated
// call.
void FacebookService::OnConsentChanged(ConsentType type) {
    if (Sdk().IsInitialized()) {
        if (type == ConsentType::Legal)
            SetLegalConsent(consentService->GetConsentStatus(UsercentricsServiceId));
    } else if (type == ConsentType::AdvertisingIdentifier && configNode->initializeAutomatically &&
               HasAdvertisingIdConsents()) {
        InitializeSdk();
    }
}

// The first entry decides when there are several; an empty list counts as Unknown.
ConsentStatus FacebookService::AdvertisingIdStatus() const {
    const std::vector<Consent> consents = consentService->GetConsents(ConsentType::AdvertisingIdentifier);
    return consents.empty() ? ConsentStatus::Unknown : consents.front().Status;
}

// Tells whether the status is known, not whether it was granted: Granted, Denied and Unavailable
// give true, the last with a warning, and only Unknown gives false. A refusal therefore still lets
// the SDK start, and SetAdvertisingIdConsent then turns tracking off.
bool FacebookService::HasAdvertisingIdConsents() const {
    const ConsentStatus status = AdvertisingIdStatus();
    if (status == ConsentStatus::Unavailable)
        Log::WarningFormat("{0} :: {1} :: Advertising ID Consent Status Unavailable. Check Consent Service "
                           "configuration, Facebook required Advertising Id consent for proper working.",
                           "FacebookService", "HasAdvertisingIdConsents");
    return status != ConsentStatus::Unknown;
}

// Automatic event logging is on for Granted alone; Denied, Unavailable and Unknown all switch it
// off.
void FacebookService::SetLegalConsent(ConsentStatus status) {
    Log::InfoFormat("{0} :: {1} :: {2}", "FacebookService", "SetLegalConsent", NameOf(status));
    if (status == ConsentStatus::Granted)
        Sdk().SetDataProcessingOptions({});
    Sdk().SetAutoLogAppEventsEnabled(status == ConsentStatus::Granted);
}

// Only a real answer is passed on. For Unknown or Unavailable the SDK keeps the tracking setting
// it has.
void FacebookService::SetAdvertisingIdConsent(ConsentStatus status) {
    Log::InfoFormat("{0} :: {1} :: {2}", "FacebookService", "SetAdvertisingIdConsent", NameOf(status));
    if (status == ConsentStatus::Granted || status == ConsentStatus::Denied)
        Sdk().SetAdvertiserTrackingEnabled(status == ConsentStatus::Granted);
}

bool FacebookService::IsReady(const char* operation) const {
    if (Sdk().IsInitialized())
        return true;
    Log::WarningFormat("{0} :: {1} :: {2}", "FacebookService", operation, FacebookNotInitializedMessage);
    return false;
}

// Takes the event by value so that it can be moved into the queue. An event that has to wait also
// logs the IsReady warning, though it is not lost.
void FacebookService::SendOrQueue(const char* operation, FbEvent event) {
    if (IsReady(operation))
        Sdk().LogAppEvent(event.eventName, event.eventValue, event.parameters);
    else
        eventsQueue.push_back(std::move(event));
}

void FacebookService::FacebookLogin(const std::vector<std::string>& permissions,
                                    Callback<const LoginResult&> callback) {
    FacebookLogin(permissions, true, std::move(callback));
}

// When the SDK is not ready the callback is not called at all, so a caller must not wait for it as
// its only signal.
void FacebookService::FacebookLogin(const std::vector<std::string>& permissions, bool readPermission,
                                    Callback<const LoginResult&> callback) {
    if (!IsReady("FacebookLogin"))
        return;
    // Holds its own copy of the callback and nothing of this service, so a late answer does not
    // depend on the service object. The login state is read when the answer comes, not when the
    // request is made.
    const IFacebookSdk::Answer answer = [callback](const IFacebookSdk::Result& result) {
        if (callback)
            callback(LoginResult(result, Sdk().IsLoggedIn()));
    };
    if (readPermission)
        Sdk().LogInWithReadPermissions(permissions, answer);
    else
        Sdk().LogInWithPublishPermissions(permissions, answer);
}

void FacebookService::FacebookLogout() {
    if (IsReady("FacebookLogout"))
        Sdk().LogOut();
}

void FacebookService::LogEvent(const std::string& logEventName) {
    SendOrQueue("LogEvent", {logEventName, std::nullopt, std::nullopt});
}

// Sent at once, absent parameters stay absent; queued, they become an empty object.
void FacebookService::LogEvent(const std::string& logEventName, std::optional<float> valueToSum,
                               const std::optional<EventParameters>& parameters) {
    if (IsReady("LogEvent"))
        Sdk().LogAppEvent(logEventName, valueToSum, parameters);
    else
        eventsQueue.push_back({logEventName, parameters.value_or(EventParameters{}), valueToSum});
}

// Unlike app events, a purchase is not queued: before the SDK is ready it is dropped with a
// warning.
void FacebookService::LogPurchase(float purchaseValue, const std::string& currency) {
    if (IsReady("LogPurchase"))
        Sdk().LogPurchase(purchaseValue, currency, std::nullopt);
}

void FacebookService::LogPurchase(float purchaseValue, const std::string& currency, const EventParameters& parameters) {
    if (IsReady("LogPurchase"))
        Sdk().LogPurchase(purchaseValue, currency, parameters);
}

// Level 7, for example, becomes the event "fb_mobile_level_achieved" with {"fb_level": 7} and no
// value to sum.
void FacebookService::LogLevelEvent(int level) {
    SendOrQueue("LogLevelEvent", {"fb_mobile_level_achieved", EventParameters{{"fb_level", level}}, std::nullopt});
}

// Success travels as the number 1 or 0, not as a JSON boolean.
void FacebookService::LogCompletedTutorial(const std::string& contentId, bool success) {
    SendOrQueue("LogCompletedTutorial",
                {"fb_mobile_tutorial_completion",
                 EventParameters{{"fb_content_id", contentId}, {"fb_success", success ? 1 : 0}}, std::nullopt});
}

// The total goes in as the event's value to sum, not among its parameters.
void FacebookService::LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                                           float totalValue) {
    SendOrQueue("LogSpentCreditsEvent",
                {"fb_mobile_spent_credits",
                 EventParameters{{"fb_content_id", contentId}, {"fb_content_type", contentType}}, totalValue});
}

void FacebookService::GraphApiCall(const std::string& query, HttpMethod method,
                                   Callback<const GraphApiResult&> callback) {
    GraphApiCall(query, method, {}, std::move(callback));
}

// As with login, a call refused for readiness never reaches the callback; an empty callback is
// allowed and just discards the answer.
void FacebookService::GraphApiCall(const std::string& query, HttpMethod method,
                                   const OrderedMap<std::string, std::string>& formData,
                                   Callback<const GraphApiResult&> callback) {
    if (!IsReady("GraphApiCall"))
        return;
    Sdk().Api(
        query, method,
        [callback](const IFacebookSdk::Result& result) {
            if (callback)
                callback(GraphApiResult(result));
        },
        formData);
}

void FacebookService::ShareLink(const std::string& link, Callback<const ShareResult&> callback) {
    if (!IsReady("ShareLink"))
        return;
    Sdk().ShareLink(link, "", "", [callback](const IFacebookSdk::Result& result) {
        if (callback)
            callback(ShareResult(result));
    });
}

void FacebookService::Invite(const std::string& message, Callback<const InviteResult&> callback) {
    if (!IsReady("Invite"))
        return;
    Sdk().AppRequest(message, [callback](const IFacebookSdk::Result& result) {
        if (callback)
            callback(InviteResult(result));
    });
}

} // namespace Halvern::Facebook
