#include "sdk/core/assets/AssetsUtility.h"

#include "base/text/Text.h"

#include <filesystem>
#include <fmt/format.h>

namespace Halvern::Assets {
namespace {

std::string_view WithoutLeadingSlashes(std::string_view path) {
    return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

} // namespace

NullableText AssetsUtility::GetFilePathInCache(std::string_view relativePath) {
    const std::string root = std::string(ResourcesRelativePath) + '/';
    const std::string path =
        std::filesystem::path(root + std::string(WithoutLeadingSlashes(relativePath))).lexically_normal();
    const bool inside = path.starts_with(root) && !path.ends_with('/') && path.find('\0') == path.npos;
    return inside ? NullableText(path) : std::nullopt;
}

std::string AssetsUtility::GetVariantCachePath(const AssetsResource& resource, const AssetsResourceVariant& variant) {
    const std::string name = resource.identifier + (variant.identifier.empty() ? "" : "/" + variant.identifier);
    if (const NullableText path = GetFilePathInCache(name))
        return *path;
    throw base::ArgumentError("The cache path of the resource \"" + name + "\" lies outside the cache.");
}

std::string AssetsUtility::GetTemporaryBasePath(const std::string& url) {
    const std::string file = url.substr(url.rfind('/') + 1);
    const int hash = GetUrlHash(url);
    return fmt::format("{}/{}_{}", TemporaryFilesRelativePath, file.substr(0, file.rfind('.')).c_str(),
                       hash == std::numeric_limits<int>::min() ? hash : std::abs(hash));
}

int AssetsUtility::GetUrlHash(std::string_view url) {
    const std::u16string units = base::ToUtf16(url);
    std::uint32_t halves[] = {5381, 5381};
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i)
        halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    return static_cast<int>(halves[0] + halves[1] * 1'566'083'941u);
}

std::string AssetsUtility::CombineUri(std::string_view baseUri, std::string_view relativeUri) {
    if (baseUri.empty())
        throw base::ArgumentError("Server url cannot be empty.");
    return fmt::format("{}/{}", baseUri.substr(0, baseUri.find_last_not_of('/') + 1),
                       WithoutLeadingSlashes(relativeUri));
}

} // namespace Halvern::Assets
