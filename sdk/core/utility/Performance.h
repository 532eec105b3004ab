#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::Diagnostics {

/// Times named stretches of code. Main thread only.
class Performance {
public:
    static void StartExecution(const std::string& key);
    /// Stops the watch and logs its time.
    static void EndExecution(const std::string& key);
    /// In units of 100 ns; none for a key that was never started.
    static std::optional<std::int64_t> TryGetExecutionTimeTicks(const std::string& key);
    static std::optional<float> TryGetExecutionTimeSeconds(const std::string& key);
};

} // namespace Halvern::Diagnostics
