/*
 * Holds back the start of the mediation SDK until both the consent answer and attribution are
 * known, then lets waiting providers continue. The first EnsureInitialization runs Begin, which
 * configures the SDK and starts two independent waits, ending in SetConsent and
 * OnAttributionKnown. Both set a flag and call StartSdkIfAllowed, so they may finish in either
 * order and the later one starts the SDK.
 */
#include "sdk/ads/mediation/MediationSdkInitializer.h"

#include "platform/IMediationSdk.h"
#include "platform/bridge/Bridge.h"
#include "sdk/ads/mediation/MediationConfigNode.h"
#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/services/attribution/IAttributionService.h"

namespace Halvern::Advertisements::Mediation {
namespace {

using platform::MediationSdk;
using Privacy::ConsentStatus, Privacy::ConsentType;

base::ProcessState<MediationSdkInitializer> gate;

} // namespace

void MediationSdkInitializer::EnsureInitialization(const Callback<>& onCompleted) {
    if (gate->initializationComplete)
        return onCompleted();
    // Callers that arrive during the waits join the deferred event; only the very first one goes
    // on to Begin.
    if (std::exchange(gate->initializaitonInProgress, true))
        return gate->deferredInitializationCallback += onCompleted;
    // Stored before Begin, because the SDK can start inside that call when consent and attribution
    // are already settled.
    gate->firstCallback = onCompleted;
    gate->Begin();
}

void MediationSdkInitializer::Begin() {
    const auto node = MediationConfigNode::Read();
    MediationSdk().SetSdkKey(node->appLovinId);
    MediationSdk().SetVerboseLogging(node->enableMediationLogs);
    if (!node->enableMediationLogs)
        MediationSdk().SetExtraParameter("disable_all_logs", "true");
    MediationSdk().SdkInitialized += {this, &MediationSdkInitializer::OnSdkInitialized};
    Log::Info("[AlmaxInitializer] Starting SDK initialization");
    AwaitConsent();
    AwaitAttribution();
}

void MediationSdkInitializer::AwaitConsent() {
    consent = Core::GetService<Privacy::IConsentService>();
    // With nobody to ask, the player has not consented.
    if (!consent)
        return SetConsent();
    // An empty list is treated like Unknown: the wait goes on until ConsentChanged.
    const std::vector<Privacy::Consent> consents = consent->GetConsents(ConsentType::AdvertisingIdentifier);
    if (!consents.empty() && consents.front().Status != ConsentStatus::Unknown)
        AfterAdvertisingIdConsent(ConsentType::AdvertisingIdentifier);
    else
        consent->ConsentChanged += {this, &MediationSdkInitializer::AfterAdvertisingIdConsent};
}

void MediationSdkInitializer::AfterAdvertisingIdConsent(ConsentType changed) {
    if (changed != ConsentType::AdvertisingIdentifier)
        return;
    // Makes this step run once. Otherwise a later change of the same type would add the handlers
    // below again.
    consent->ConsentChanged -= {this, &MediationSdkInitializer::AfterAdvertisingIdConsent};
    // Also when the answer is known: the player may withdraw it in the settings.
    const auto onChanged = [this](ConsentType type) {
        if (type == ConsentType::Legal)
            SetConsent();
    };
    consent->ConsentChanged += {this, onChanged};
    // A known status or an earlier legal prompt is enough to go on. Failing that, a Legal change,
    // or a failed prompt that still counts as asked, ends the wait.
    if (consent->GetConsentStatus(UsercentricsTemplateId) != ConsentStatus::Unknown ||
        consent->DidAskForConsent(ConsentType::Legal))
        return SetConsent();

    const auto onFailed = [this](const std::string&) {
        if (consent->DidAskForConsent(ConsentType::Legal))
            SetConsent();
    };
    consent->AskForConsentFailed += {this, onFailed};
}

// Also runs for legal changes after the start: the SDK gets the new flags, and StartSdkIfAllowed
// then returns early.
void MediationSdkInitializer::SetConsent() {
    // Anything but Granted counts as a refusal, including Unknown and having no consent service.
    const auto isGranted = [this](const char* service) {
        return consent && consent->GetConsentStatus(service) == ConsentStatus::Granted;
    };
    consentKnown = true;
    MediationSdk().SetHasUserConsent(isGranted(UsercentricsTemplateId));
    MediationSdk().SetDoNotSell(!isGranted(UsercentricsTemplateId));
    if (isGranted(FacebookAudienceNetworkTemplateId))
        platform::Bridge::Class("com.facebook.ads.AdSettings")
            ->Call("setDataProcessingOptions", platform::JavaValue::Array(), 0, 0);
    StartSdkIfAllowed();
}

void MediationSdkInitializer::AwaitAttribution() {
    // Without an attribution service there is nothing to wait for, and no user id is set.
    const auto attribution = Core::GetService<Attribution::IAttributionService>();
    if (!attribution || attribution->IsAttributionProviderStarted())
        OnAttributionKnown();
    else
        attribution->AttributionProviderStarted += {this, &MediationSdkInitializer::OnAttributionKnown};
}

void MediationSdkInitializer::OnAttributionKnown() {
    attributionKnown = true;
    if (const auto attribution = Core::GetService<Attribution::IAttributionService>())
        MediationSdk().SetUserId(attribution->UniqueDeviceId());
    StartSdkIfAllowed();
}

void MediationSdkInitializer::StartSdkIfAllowed() {
    if (!consentKnown || !attributionKnown || initializationComplete)
        return;
    MediationSdk().InitializeSdk();
    // Set at the request, not only at the SDK's report, so that a later legal change does not
    // start it again.
    initializationComplete = true;
    firstCallback();
}

void MediationSdkInitializer::OnSdkInitialized() {
    initializationComplete = true;
    if (const auto config = Core::Config(); config && MediationConfigNode::Read()->showMediationDebugOnStart)
        MediationSdk().ShowMediationDebugger();
    Log::Info("[AlmaxInitializer] SDK Initialized");
    // Callers deferred during the waits are released only now; the first one was already called in
    // StartSdkIfAllowed.
    deferredInitializationCallback();
    firstCallback();
}

} // namespace Halvern::Advertisements::Mediation
