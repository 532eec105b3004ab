#pragma once

#include "sdk/core/tree/PropertyTree.h"

namespace Halvern::Config {

class Config;

/// Loads the shipped configuration and applies remote patches to it. Main thread only.
class ConfigTools {
public:
    static constexpr char RelativeConfigPath[] = "Core/config.json";
    static constexpr char RelativeCompressedConfigPath[] = "Core/compressed_config.bytes";

    /// The process's one configuration, with the stored patch applied. Throws when the shipped text is not valid JSON.
    static std::shared_ptr<Config> LoadConfig(bool forceReload = false);
    /// A fresh one that nobody else gets.
    static std::shared_ptr<Config> LoadConfigFromFile();
    static void ResetConfigCache();
    static NullableText LoadConfigText(bool checkStreamingAssets);

    /// Patches Core::Config. The patch takes the place of the stored one: values that only that one changed return to
    /// what was shipped. A permanent patch is applied again at every start of this build.
    static void ApplyPatch(std::string_view patchText, bool permanent);
    static void DeleteLastConfigPatch();

    /// Whether the shipped text is the one that the program was built with.
    static bool IsConfigFileUnchanged();
    static bool IsHashValid() { return IsConfigFileUnchanged(); }
    /// Empty in a build that recorded none.
    static std::string GetConfigHash();

    /// The counter-patch of `source`: for each key that it touches, the value to restore, or null for a key that was
    /// not shipped. It comes from the previous counter-patch, else from the current configuration; either may be null.
    static PropertyTreePtr ThreeWayMerge(const PropertyTree& source, const PropertyTree* firstCheck,
                                         const PropertyTree* secondCheck);

private:
    /// The steps that log, kept in the class so that their lines fall in its category.
    struct Steps;
};

} // namespace Halvern::Config

// The rest of the SDK names these without the namespace; only the configuration itself is Config::Config.
namespace Halvern {
using Config::ConfigTools;
} // namespace Halvern
