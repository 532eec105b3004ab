#pragma once

#include "sdk/services/consent/IConsentService.h"

namespace Halvern::Privacy::Usercentrics {

/// How the consent view reaches the consent platform on one kind of device. The view makes the first registered class
/// that derives from this, so another platform only has to register its own.
class UsercentricsNativeProxyWrapper {
public:
    /// Called on the main thread with each answer of the platform.
    using ResultCallback = std::function<void(const ConsentViewResult&)>;

    virtual ~UsercentricsNativeProxyWrapper() = default;
    /// The platform shows its first layer only when it holds no choice.
    virtual void ShowFirstLayerIfNeeded(ResultCallback callback) = 0;
    virtual void ShowSecondLayer(ResultCallback callback) = 0;
    virtual void ReinitializeConsent() = 0;
};

} // namespace Halvern::Privacy::Usercentrics
