#pragma once

#include "sdk/core/assets/AssetsConfigNode.h"

namespace Halvern::Assets {

/// Where things go in the cache. Paths are relative to the persistent data folder.
class AssetsUtility {
public:
    static constexpr char ResourcesRelativePath[] = "AssetBundles";
    static constexpr char TemporaryFilesRelativePath[] = "Temp";

    /// Patches choose these names, so both refuse a path that leaves the cache: with none, and with ArgumentError.
    static NullableText GetFilePathInCache(std::string_view relativePath);
    static std::string GetVariantCachePath(const AssetsResource& resource, const AssetsResourceVariant& variant);

    /// The save path of an address: its file name and its hash.
    static std::string GetTemporaryBasePath(const std::string& url);
    /// Names of cached files depend on it, so it must never change.
    static int GetUrlHash(std::string_view url);

    /// Throws ArgumentError for an empty base.
    static std::string CombineUri(std::string_view baseUri, std::string_view relativeUri);
};

} // namespace Halvern::Assets
