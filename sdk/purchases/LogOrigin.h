#pragma once

#include "sdk/core/logging/Log.h"

namespace Halvern::InAppPurchases {

/// The dotted name of a class, registered or not.
std::string FullName(const std::type_info& type);
std::string LogOrigin(const std::type_info& type);

/// How the module's log lines begin: its tag and the short name of the object's class.
///
///     Log::InfoFormat("{0}::Initialize", Origin(*this));
std::string Origin(const auto& object) {
    return LogOrigin(typeid(object));
}

} // namespace Halvern::InAppPurchases
