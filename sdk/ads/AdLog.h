#pragma once

#include "sdk/core/logging/Log.h"

// What the module's log lines are made of.
namespace Halvern::Advertisements {

/// Without its namespace and template arguments.
std::string ShortClassName(const std::type_info& type);
std::string ClassName(const auto& object) {
    return ShortClassName(typeid(object));
}

/// "(time=1.25s)".
std::string TimeSinceStartup();

} // namespace Halvern::Advertisements
