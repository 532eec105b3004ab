/*
 * Keeps the advertising SDK's GDPR consent in step with the consent service. It waits for the core
 * to be initialized, subscribes to consent changes and applies the current status at once.
 * Starting the SDK itself is a separate call, InitializeGadsme.
 */
#include "sdk/services/placements/GadsmeService.h"

#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Gadsme {

using namespace Privacy;

void GadsmeService::InitializeGadsme() {
    platform::Gadsme().SetGdprApplies(true);
    platform::Gadsme().Init();
}

void GadsmeService::OnInitialize() {
    if (Core::IsInitialized())
        OnCoreInitialized();
    else
        Core::InitializationSucceeded() += {this, &GadsmeService::OnCoreInitialized};
}

void GadsmeService::OnDeinitialize() {
    // The reference is still empty if the core never finished initializing, and then there is no
    // subscription to remove.
    if (consentService)
        consentService->ConsentChanged -= {this, &GadsmeService::OnConsentChanged};
}

void GadsmeService::OnCoreInitialized() {
    Core::InitializationSucceeded() -= {this, &GadsmeService::OnCoreInitialized};
    consentService = Core::GetService<IConsentService>();
    consentService->ConsentChanged += {this, &GadsmeService::OnConsentChanged};
    // Applies a decision made before the subscription, for which no change event would come.
    OnConsentChanged(ConsentType::Legal);
}

void GadsmeService::OnConsentChanged(ConsentType type) {
    // A change may cover several consent types; those without Legal do not matter here.
    if (!Includes(type, ConsentType::Legal))
        return;
    const ConsentStatus status = consentService->GetConsentStatus(UsercentricsID);
    if (status != ConsentStatus::Granted && status != ConsentStatus::Denied) {
        Log::WarningFormat("Consent status for {0} is neither Denied nor Granted. Will set Gasdme consent to false.",
                           UsercentricsID);
    }
    platform::Gadsme().SetGdprConsent(status == ConsentStatus::Granted);
}

} // namespace Halvern::Gadsme
