#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::Native::Permissions {

enum class PermissionStatus { Granted, Denied };

/// The player's answer for one runtime permission.
struct NativePermission {
    std::string Name; ///< The Android permission's name.
    PermissionStatus Status = PermissionStatus::Denied;
};

/// The app's runtime permissions. Starting it asks for those the publisher's requester names.
class INativePermissionsService : public virtual ICoreService {
public:
    /// Raised on the main thread with each answer.
    Event<const NativePermission&> PermissionRequestCompleted;

    virtual bool IsPermissionGranted(const std::string& permissionName) const = 0;
    virtual void RequestRuntimePermission(const std::string& permission) = 0;
};

} // namespace Halvern::Native::Permissions
