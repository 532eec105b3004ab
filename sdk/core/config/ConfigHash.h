#pragma once

#include <string>

namespace Halvern::inline Configuration {

/// Made by the build. It is registered as "Halvern.Data.Config.ConfigHash", with its value as a BuildDigest.
struct ConfigHash {
    /// The MD5 of assets/Core/config.json as it was built.
    static const char* const HashValue;
};

struct BuildDigest {
    std::string value;
};

} // namespace Halvern::inline Configuration
