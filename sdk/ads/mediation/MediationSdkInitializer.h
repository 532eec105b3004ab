#pragma once

#include "sdk/services/consent/IConsentService.h"

namespace Halvern::Advertisements::Mediation {

/// Starts the mediation SDK once per run, and not before the player's consent and attribution are known.
class MediationSdkInitializer : public base::Tracked {
public:
    // How the consent platform knows the mediation SDK and the Audience Network adapter.
    static constexpr char UsercentricsTemplateId[] = "eZegGGaC1";
    static constexpr char FacebookAudienceNetworkTemplateId[] = "gc3Pixzm7mrA_g";

    /// The first caller is called twice: when the start has been asked for, and when the SDK reports it.
    static void EnsureInitialization(const Callback<>& onCompleted);

private:
    void Begin();
    void AwaitConsent();
    void AfterAdvertisingIdConsent(Privacy::ConsentType changed);
    void SetConsent();
    void AwaitAttribution();
    void OnAttributionKnown();
    void StartSdkIfAllowed();
    void OnSdkInitialized();

    Ref<Privacy::IConsentService> consent;
    bool consentKnown = false;
    bool attributionKnown = false;
    bool initializationComplete = false;
    bool initializaitonInProgress = false;
    Callback<> firstCallback;
    Event<> deferredInitializationCallback;
};

} // namespace Halvern::Advertisements::Mediation
