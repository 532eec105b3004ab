#pragma once

#include "platform/bridge/Bridge.h"
#include "sdk/services/consent/UsercentricsNativeProxyWrapper.h"

namespace Halvern::Privacy::Usercentrics::Android {

/// The listener that the consent platform's plug-in answers. It keeps the callback of the last show, so a later answer
/// goes to it too.
class AndroidUsercentricsNativeProxy {
public:
    AndroidUsercentricsNativeProxy();

    void ShowFirstLayerIfNeeded(UsercentricsNativeProxyWrapper::ResultCallback callback);
    void ShowSecondLayer(UsercentricsNativeProxyWrapper::ResultCallback callback);
    void ReinitializeConsent();

private:
    struct Listener;

    std::shared_ptr<Listener> listener;
};

/// The platform through the publisher's Java plug-in.
class AndroidUsercentricsNativeProxyWrapper : public UsercentricsNativeProxyWrapper {
public:
    void ShowFirstLayerIfNeeded(ResultCallback callback) override;
    void ShowSecondLayer(ResultCallback callback) override;
    void ReinitializeConsent() override;

private:
    AndroidUsercentricsNativeProxy proxy;
};

} // namespace Halvern::Privacy::Usercentrics::Android
