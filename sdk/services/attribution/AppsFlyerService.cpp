/*
 * Drives the AppsFlyer plug-in through the Java bridge: sets it up, holds its start back until
 * consent has been asked for, and passes on events, purchases, ad revenue and ids. The start can
 * come from initialisation, SetCustomUserId, a consent change or the game. It hands over the
 * app-instance id, starts the SDK and hands over the push token; a value not yet known is awaited
 * through an event. Conversion data returns through the listener. What must outlive a restarted
 * core is kept in process-wide state, the rest in members.
 */
#include "sdk/services/attribution/AppsFlyerService.h"

#include "base/ProcessState.h"
#include "base/text/Numbers.h"
#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/metadata/ApplicationMetadataService.h"
#include "sdk/services/MainThreadListener.h"
#include "sdk/services/messaging/IFirebaseMessagingService.h"

namespace Halvern::Attribution::AppsFlyer {
namespace {

using namespace Privacy;
using Service = AppsFlyerService;

// Set on the first start and not cleared here, so a new service in the same process does not call
// startSDK again.
base::ProcessState<bool> appsFlyerStarted;
/// The uninstall token that the provider last got.
base::ProcessState<std::string> handedToken;
/// Whether the provider has been given a customer user id in this process, the game's own or the analytics id.
base::ProcessState<bool> hasCustomerUserId;
base::ProcessState<std::optional<ConversionValues>> conversionData;
// Goes with the data: the plug-in delivers it once a process, so a restarted core must not take it for missing.
base::ProcessState<ConversionStatus> conversionDataStatus;

JavaObjectPtr Plugin() {
    return Bridge::Class("com.appsflyer.AppsFlyerWrapper");
}

JavaObjectPtr ToMap(const TextParameters& parameters) {
    const JavaObjectPtr map = Bridge::New("java.util.HashMap");
    for (const auto& [key, value] : parameters)
        map->Call("put", key, value);
    return map;
}

/// The plug-in's number for it.
std::optional<int> MediationNetwork(AdRevenueMediation mediation) {
    switch (mediation) {
    case AdRevenueMediation::LevelPlay:
        return 2;
    case AdRevenueMediation::AppLovinMax:
        return 3;
    case AdRevenueMediation::Custom:
        return 13;
    case AdRevenueMediation::Direct:
        return 14;
    // Other has no number, and the empty result makes LogAdRevenue drop the report with a warning.
    default:
        return {};
    }
}

// Looking the class up is the test itself: the bridge throws a JavaError when the class is not in
// the app, and that is taken as "no billing library".
bool HasBillingClient() {
    try {
        Bridge::Class("com.android.billingclient.api.BillingClientStateListener");
        return true;
    } catch (const platform::JavaError&) {
        return false;
    }
}

} // namespace

void AppsFlyerService::OnInitialize() {
    node = Core::Config()->GetConfigNode<AppsFlyerConfigNode>(AppsFlyerConfigNode::ConfigKey);
    consentService = Core::GetService<IConsentService>();
    analytics = Core::GetService<Firebase::IFirebaseService>();
    // The handlers are attached before initSDK, so that conversion data cannot arrive while nobody
    // is listening.
    listener = AppsFlyerListener::Shared();
    listener->ConversionDataSuccess += {this, &Service::OnConversionDataSuccess};
    listener->ConversionDataFail += {this, &Service::OnConversionDataFail};

    Plugin()->Call("initSDK", node->devKey,
                   Core::GetService<Metadata::IApplicationMetadataService>()->StoreApplicationIdentifier(),
                   AppsFlyerListener::ObjectName);
    Plugin()->Call("setIsDebug", node->debugMode);
    Plugin()->Call("enableTCFDataCollection", true);
    InitializePurchaseConnector();

    // Where a custom user id is required, the automatic start is left to SetCustomUserId, so that
    // the provider does not start without the id.
    if (node->startAutomatically && !node->startRequiresCustomUserId)
        StartAttributionProvider();
}

void AppsFlyerService::OnDeinitialize() {
    // The listener lives as long as the process and would otherwise go on calling a service that
    // has been shut down.
    if (listener) {
        listener->ConversionDataSuccess -= {this, &Service::OnConversionDataSuccess};
        listener->ConversionDataFail -= {this, &Service::OnConversionDataFail};
    }
    // The consent handler is added only when a start had to wait, so this removal also runs when
    // there is nothing to remove.
    if (consentService)
        consentService->ConsentChanged -= {this, &Service::OnConsentChanged};
    if (analytics)
        analytics->AppInstanceIdReceived() -= {this, &Service::OnAppInstanceIdReceived};
}

// Both early returns leave the connector untouched and do not stop the provider, which can still
// start and send events.
void AppsFlyerService::InitializePurchaseConnector() {
    if (!node->usePurchaseConnector) {
        Log::Warning("AppsFlyerService :: InitializePurchaseConnector :: Purchase Connector will not be initialized, "
                     "because Purchase Connector is turned off in Config Node.");
        return;
    }
    if (!HasBillingClient()) {
        Log::Info("AppsFlyerService :: InitializePurchaseConnector :: BillingClientStateListener Not Exist, tracking "
                  "In App Purchases will not be possible.");
        return;
    }
    // The order counts: the settings go in between init and build, and observing starts once the
    // connector has been built.
    const JavaObjectPtr connector = Bridge::Class("com.appsflyer.PurchaseConnectorWrapper");
    connector->Call("init", AppsFlyerListener::ObjectName, "GOOGLE");
    connector->Call("setIsSandbox", node->purchaseConnectorSandbox);
    connector->Call("setAutoLogPurchaseRevenue", "AutoRenewableSubscriptions", "InAppPurchases");
    connector->Call("setPurchaseRevenueValidationListeners", true);
    connector->Call("build");
    connector->Call("startObservingTransactions");
}

bool AppsFlyerService::IsAttributionProviderStarted() const {
    return *appsFlyerStarted;
}

std::string AppsFlyerService::UniqueDeviceId() const {
    return Plugin()->Call("getAppsFlyerId").AsText();
}

ConversionStatus AppsFlyerService::ConversionDataStatus() const {
    return *conversionDataStatus;
}

// Returns a reference into the process-wide state, so what it refers to changes when later data is
// parsed.
const std::optional<ConversionValues>& AppsFlyerService::ConversionData() const {
    return *conversionData;
}

void AppsFlyerService::StartAttributionProvider() {
    // The provider runs once a process, but a restarted core's service must still hear of an id or a token that comes
    // late.
    if (*appsFlyerStarted) {
        HandOverAppInstanceId();
        return HandOverUninstallToken();
    }
    // With consent still open the call returns without starting, and OnConsentChanged takes the
    // start up again.
    if (!HasRequiredConsents()) {
        consentService->ConsentChanged += {this, &Service::OnConsentChanged};
        return;
    }
    // The flag below is set before the plug-in calls, so a start requested from within them, or by
    // a handler of AttributionProviderStarted, takes the short path above instead of starting
    // twice.
    Log::Info("AppsFlyerService :: StartAttributionProvider");
    *appsFlyerStarted = true;

    // Comes before startSDK, so an id that is already known is in place when the provider starts.
    HandOverAppInstanceId();
    if (node->userInviteAttribution && !node->oneLinkId.empty()) {
        Log::InfoFormat("AppsFlyerService :: StartAttributionProvider :: {0}", node->oneLinkId);
        Plugin()->Call("setAppInviteOneLinkID", node->oneLinkId);
    }
    Plugin()->Call("startSDK");
    HandOverUninstallToken();
    // Raised on the first start in the process only. After a core restart, a subscriber has to ask
    // IsAttributionProviderStarted instead of waiting for this.
    AttributionProviderStarted();
}

void AppsFlyerService::HandOverUninstallToken() {
    // Messaging may be absent, in which case the provider simply gets no token.
    const auto messaging = Core::GetService<Firebase::IFirebaseMessagingService>();
    if (!messaging)
        return;
    if (const std::optional<std::string>& token = messaging->PushToken())
        OnPushTokenReceived(*token);
    else
        messaging->TokenReceived += {this, &Service::OnPushTokenReceived};
}

// Where consent was known at the start, the provider starts in the same frame as analytics, whose plug-in answers with
// the id only later: it goes to the provider then, after its start, unless the game has given an id of its own.
void AppsFlyerService::HandOverAppInstanceId() {
    // The first flag tells that the game gave an id to this service, the second that some id was
    // given in this process, perhaps before a restart. Where the settings require a custom id, the
    // analytics id is not used even while the custom one is still missing.
    if (hasCustomUserId || *hasCustomerUserId || node->startRequiresCustomUserId || !analytics)
        return;
    if (const std::string id = analytics->AppInstanceId(); !id.empty())
        OnAppInstanceIdReceived(id);
    else
        analytics->AppInstanceIdReceived() += {this, &Service::OnAppInstanceIdReceived};
}

// An empty id is no answer: the handler stays subscribed and waits for the next one.
void AppsFlyerService::OnAppInstanceIdReceived(const std::string& id) {
    if (id.empty())
        return;
    analytics->AppInstanceIdReceived() -= {this, &Service::OnAppInstanceIdReceived};
    // Checked again because the game may have set its id while this one was awaited. If
    // SetCustomUserId("p1") ran first, the exchange returns true and the late analytics id is
    // dropped, so "p1" stays.
    if (!std::exchange(*hasCustomerUserId, true))
        Plugin()->Call("setCustomerUserId", id);
}

void AppsFlyerService::OnPushTokenReceived(const std::string& token) {
    // Stores the token and compares it with the previous one in one step. After a core restart the
    // same token comes again and is not sent twice; a changed token is sent.
    if (std::exchange(*handedToken, token) == token)
        return;
    Plugin()->Call("updateServerUninstallToken", token);
}

// A refusal counts too: the provider only has to know the answer.
bool AppsFlyerService::HasRequiredConsents() const {
    // Two things are needed: the player was asked about all consent types, and the advertising
    // identifier has a status other than Unknown. An empty list counts as Unknown and holds the
    // start back; Denied lets it go on, and so does Unavailable, with a warning.
    if (!consentService->DidAskForConsent(ConsentType::All))
        return false;
    const std::vector<Consent> consents = consentService->GetConsents(ConsentType::AdvertisingIdentifier);
    const ConsentStatus status = consents.empty() ? ConsentStatus::Unknown : consents.front().Status;
    if (status == ConsentStatus::Unavailable) {
        Log::Warning("AppsFlyerService :: HasRequiredConsents :: Advertising ID Consent Status Unavailable. Check "
                     "Consent Service configuration AppsFlyer required Advertising Id consent for proper working.");
    }
    return status != ConsentStatus::Unknown;
}

// The type is ignored because the start depends on several consents; the whole condition is tested
// again at each change.
void AppsFlyerService::OnConsentChanged(ConsentType) {
    if (!HasRequiredConsents())
        return;
    // Removed before starting, so that later consent changes do not run the start again.
    consentService->ConsentChanged -= {this, &Service::OnConsentChanged};
    StartAttributionProvider();
}

void AppsFlyerService::SetCustomUserId(const std::string& customUserId) {
    // The member guards this service, the process flag a later one. Both are set before the start
    // below, so the hand-over of the analytics id finds them and leaves the game's id alone.
    hasCustomUserId = *hasCustomerUserId = true;
    Plugin()->Call("setCustomerUserId", customUserId);
    // Consent is still tested inside, so a call made too early sets the id now and lets the start
    // follow later.
    if (node->startAutomatically && node->startRequiresCustomUserId)
        StartAttributionProvider();
}

// Missing parameters go over as an empty Java value, while a given but empty set goes over as an
// empty map.
void AppsFlyerService::SendEvent(const std::string& eventName, const std::optional<TextParameters>& parameters) {
    Plugin()->Call("sendEvent", eventName,
                   parameters ? platform::JavaValue(ToMap(*parameters)) : platform::JavaValue());
}

void AppsFlyerService::TrackPurchase(double revenue, const std::string& currency, const std::string& contentId) {
    // Relies on the order of Store. With the connector on, google_play lies below amazon, so
    // nothing is sent and the purchase is not counted twice; huawei lies within the range, so the
    // event is sent. With the connector off, the store makes no difference.
    const bool connectorMissesStore = node->storeVariant >= Store::amazon && node->storeVariant <= Store::xiaomi;
    if (node->usePurchaseConnector && !connectorMissesStore)
        return;
    // The parameters are text, so the revenue is converted, and each call reports a quantity of
    // one.
    SendEvent("af_purchase", TextParameters{{"af_currency", currency},
                                            {"af_revenue", base::ToText(revenue)},
                                            {"af_quantity", "1"},
                                            {"af_content_id", contentId}});
}

void AppsFlyerService::LogAdRevenue(const std::string& monetizationNetwork, AdRevenueMediation mediation,
                                    double revenue, const std::string& revenueCurrency,
                                    const TextParameters& revenueParameters) {
    if (const auto network = MediationNetwork(mediation))
        Plugin()->Call("logAdRevenue", monetizationNetwork, *network, revenueCurrency, revenue,
                       ToMap(revenueParameters));
    else
        Log::Warning("AppsFlyerService :: LogAdRevenue :: AppsFlyer will not log ad revenue for mediation type other.");
}

void AppsFlyerService::SetAdditionalData(const TextParameters& additionalData) {
    // An empty set makes no plug-in call, so it cannot be used to clear data that was set before.
    if (additionalData.IsEmpty())
        Log::Warning("AppsFlyerService :: SetAdditionalData :: Additional data is empty.");
    else
        Plugin()->Call("setAdditionalData", ToMap(additionalData));
}

void AppsFlyerService::OnConversionDataSuccess(const std::string& text) {
    Log::InfoFormat("AppsFlyerService :: OnConversionDataSuccess :: conversionData={0}", text);
    try {
        const base::Json parsed = base::Json::Parse(text);
        *conversionData = parsed.AsObject();
    } catch (const base::Error& error) {
        Log::WarningFormat("AppsFlyerService :: OnConversionDataSuccess :: Exception while parsing conversion data={0}",
                           error.what());
        // Parsing throws before the assignment, so earlier data is still there. If there is some,
        // the unreadable text is only logged and the earlier data is announced again as received;
        // if there is none, the status becomes Failed.
        if (!*conversionData) {
            *conversionDataStatus = ConversionStatus::Failed;
            ConversionDataFailed(error.what());
            return;
        }
    }
    *conversionDataStatus = ConversionStatus::Received;
    // The value is present here: it was either just parsed or kept from an earlier delivery. The
    // status is set first, so handlers that ask for it see Received.
    ConversionDataReceived(**conversionData);
}

// Data from an earlier delivery is not cleared, so a Failed status does not mean that
// ConversionData is empty.
void AppsFlyerService::OnConversionDataFail(const std::string& error) {
    Log::InfoFormat("AppsFlyerService :: OnConversionDataFail :: error={0}", error);
    *conversionDataStatus = ConversionStatus::Failed;
    ConversionDataFailed(error);
}

} // namespace Halvern::Attribution::AppsFlyer
