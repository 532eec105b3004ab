#pragma once

#include "base/Event.h"
#include "platform/Installed.h"

#include <string>

namespace platform {

/// The device's runtime permissions, such as "android.permission.POST_NOTIFICATIONS".
class IPermissions {
public:
    virtual ~IPermissions() = default;

    /// Asks the player unless the permission is answered already. Exactly one of the two is called, on the main
    /// thread and in a later frame, with the permission's name.
    virtual void Request(const std::string& permission, base::Callback<const std::string&> granted,
                         base::Callback<const std::string&> denied) = 0;
    virtual bool IsGranted(const std::string& permission) const = 0;
};

} // namespace platform
