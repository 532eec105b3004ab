#pragma once

#include "platform/bridge/JavaObject.h"
#include "sdk/services/permissions/INativePermissionsService.h"

namespace Halvern::Native::Permissions::Android {

/// What the publisher's permission requester calls back, and what the device answers to it.
class AndroidPermissionsProxy : public base::Tracked {
public:
    static constexpr char RequestAllPermissionsJavaMethodName[] = "requestAllPermissions";

    /// Raises completed with each answer; asks the requester at once for the app's permissions.
    explicit AndroidPermissionsProxy(Event<const NativePermission&>& completed);
    ~AndroidPermissionsProxy() override { EndLifetime(); }

    /// Any thread; the device is asked on the main thread.
    void RequestPermission(const std::string& permissionName);

private:
    void Ask(const std::string& permissionName);
    void OnPermissionGranted(const std::string& name);
    void OnPermissionDenied(const std::string& name);

    Event<const NativePermission&>& completed;
    platform::JavaObjectPtr javaProxy;
};

class AndroidNativePermissionsService : public CoreService, public INativePermissionsService {
public:
    bool IsPermissionGranted(const std::string& permissionName) const override;
    void RequestRuntimePermission(const std::string& permission) override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override {}

    std::unique_ptr<AndroidPermissionsProxy> proxy;
};

} // namespace Halvern::Native::Permissions::Android
