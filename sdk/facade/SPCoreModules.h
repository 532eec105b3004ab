#pragma once

#include "sdk/core/config/CoreModuleInfo.h"

namespace Quenmark::Swiftplay {

/// The older way to read the SDK's module versions.
struct SPCoreModules {
    /// From module id to version text.
    static Halvern::OrderedMap<std::string, std::string> Modules() {
        return Halvern::ModuleInfo::CoreModuleInfo::Versions();
    }
};

} // namespace Quenmark::Swiftplay
