#pragma once

#include <string_view>

namespace base {

/// The program's version, "1.2.3", as the project's CMakeLists.txt names it. The build writes it in here and into the
/// shipped configuration, so that every place that shows it shows the same.
std::string_view ProgramVersion();

} // namespace base
