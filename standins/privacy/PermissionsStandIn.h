#pragma once

#include "platform/IPermissions.h"

namespace standins {

/// The device's permission prompt. The player's answers are kept in device/permissions.json, from permission names to
/// true or false with "*" for the rest; a permission that is answered there is not asked again. The publisher's
/// permission requester asks for what the app declares once no dialog is up, and records the request in "permissions".
class PermissionsStandIn : public platform::IPermissions {
public:
    static void Install();

    void Request(const std::string& permission, base::Callback<const std::string&> granted,
                 base::Callback<const std::string&> denied) override;
    bool IsGranted(const std::string& permission) const override;
};

} // namespace standins
