#pragma once

#include <string>

namespace Halvern::Engine {

/// The app's folders, copied from the engine before the first scene loads so that any thread may read them.
class Application {
public:
    static void CacheRuntimeValues();

    /// The app's package.
    static const std::string& DataPath();
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();
    /// The read-only files inside the package, as a "jar:" address.
    static std::string StreamingAssetsPath() { return "jar:file://" + DataPath() + "!/assets"; }
};

} // namespace Halvern::Engine
