#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::ModuleInfo {

/// Two to four numbers.
struct ModuleVersion {
    static std::optional<ModuleVersion> Parse(std::string_view text);
    std::string ToString() const;
    auto operator<=>(const ModuleVersion&) const = default;

    std::vector<int> parts{0, 0, 0};
};

struct CoreModuleData {
    static void Describe(base::TypeBuilder<CoreModuleData>& type);

    /// 0.0.0 when it cannot be read.
    ModuleVersion Version() const;
    NullableText Stream() const;

    std::string id;
    std::string version; ///< "1.4.2", or with its release stream "1.4.2/stable".
    std::string displayName;
};

/// The SDK modules in this build, from the resource "Core/CoreModuleVersions".
class CoreModuleInfo {
public:
    static const OrderedMap<std::string, CoreModuleData>& Modules();
    static OrderedMap<std::string, std::string> Versions();
    static bool HasKey(std::string_view moduleId) { return Modules().Contains(moduleId); }
    /// By display name.
    static std::vector<CoreModuleData> ModulesSorted();
};

} // namespace Halvern::ModuleInfo
