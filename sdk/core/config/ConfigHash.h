#pragma once

#include <string>

namespace Halvern::Config {

/// Made by the build. It is registered as "Halvern.Data.Config.ConfigHash", with its value as a BuildDigest.
struct ConfigHash {
    /// The MD5 of Core/config.json as the build ships it, with the version written in.
    static const char* const HashValue;
};

struct BuildDigest {
    std::string value;
};

} // namespace Halvern::Config

// The rest of the SDK names these without the namespace; only the configuration itself is Config::Config.
namespace Halvern {
using Config::BuildDigest;
using Config::ConfigHash;
} // namespace Halvern
