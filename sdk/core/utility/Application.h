#pragma once

#include <string>

namespace Halvern::Engine {

/// The app's folders and run mode, copied from the engine before the first scene loads so that any thread may read
/// them. Empty and false until then.
class Application {
public:
    /// The SDK only ever runs inside the playing app.
    static constexpr bool ApplicationIsPlaying = true;
    /// Builds that are shipped to players are never development builds.
    static constexpr bool IsDevelopmentBuild = false;

    static void CacheRuntimeValues();

    /// The app's package.
    static const std::string& DataPath();
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();
    /// The read-only files inside the package, as a "jar:" address.
    static const std::string& StreamingAssetsPath();
    /// Whether the app runs without a window.
    static bool IsBatchMode();
};

} // namespace Halvern::Engine
