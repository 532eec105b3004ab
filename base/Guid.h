#pragma once

#include <string>

namespace base {

/// A version 4 identifier in lower case, drawn from the one random generator. Main thread only.
std::string NewGuid();

} // namespace base
