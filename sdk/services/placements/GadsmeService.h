/*
 * Declares the in-game advertising service, which passes the camera straight to the SDK and
 * follows the player's legal consent once the core is up.
 */
#pragma once

#include "platform/IGadsme.h"
#include "sdk/services/consent/IConsentService.h"

namespace Halvern::Gadsme {

class IGadsmeService : public virtual ICoreService {
public:
    virtual void SetCamera(Ref<engine::Camera> camera) = 0;
    virtual void InitializeGadsme() = 0;
};

/// Hands the player's consent to the in-game advertising SDK. Undecided counts as refused.
class GadsmeService : public CoreService, public IGadsmeService {
public:
    // The id under which the consent service is asked for this SDK's status.
    static constexpr char UsercentricsID[] = "o7GrZxxGkOxF2R";

    void SetCamera(Ref<engine::Camera> camera) override { platform::Gadsme().SetMainCamera(camera); }
    void InitializeGadsme() override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnCoreInitialized();
    void OnConsentChanged(Privacy::ConsentType type);

    // Empty until the core is initialized; OnDeinitialize relies on that to know whether it
    // subscribed.
    Ref<Privacy::IConsentService> consentService;
};

} // namespace Halvern::Gadsme
