#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::Assets {

struct AssetsServerConfig {
    static void Describe(base::TypeBuilder<AssetsServerConfig>& type);

    std::string url;
};

struct AssetsResourceVariant {
    static void Describe(base::TypeBuilder<AssetsResourceVariant>& type);

    std::string identifier;            ///< Empty for a resource's one unnamed variant.
    std::string resourceName;          ///< Of a bundle that may be loaded already.
    std::uint32_t requiredVersion = 1; ///< The lowest that will do.
    std::string serverRelativePath;
    AssetsServerConfig customServerConfig;
    std::string streamingAssetsPath; ///< Of a copy that ships with the app.
    std::uint32_t versionInStreamingAssets = 1;
};

struct AssetsResource {
    static void Describe(base::TypeBuilder<AssetsResource>& type);

    bool HasVariants() const { return !variants.empty(); }
    std::vector<AssetsResourceVariant> GetVariants() const {
        return HasVariants() ? variants : std::vector{defaultVariant};
    }

    std::string identifier;
    AssetsResourceVariant defaultVariant; ///< Used when there are no variants.
    std::vector<AssetsResourceVariant> variants;
};

class AssetsConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "CoreAssets";

    static void Describe(base::TypeBuilder<AssetsConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    int timeout = 60'000;                ///< Milliseconds.
    int temporaryResourcesRetention = 7; ///< Days without use.
    AssetsServerConfig serverConfig;
    std::vector<AssetsResource> resources;
};

/// The node under its former name, for code that still uses it.
class AssetsConfig : public AssetsConfigNode {};

} // namespace Halvern::Assets
