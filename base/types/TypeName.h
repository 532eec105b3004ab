#pragma once

#include <string>
#include <typeinfo>

namespace base {

/// The C++ name, for messages.
std::string TypeName(const std::type_info& info);

} // namespace base
