#pragma once

#include <string>

namespace mossel::Utils {

/// Writes to the engine's log under the framework's prefix.
struct Logger {
    static Logger& Switches();
    static void Info(std::string_view message);
    static void Error(std::string_view message);

    bool EnableInfos = true;
    bool EnableErrors = true;
};

} // namespace mossel::Utils
