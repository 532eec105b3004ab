#pragma once

#include "base/DateTime.h"
#include "sdk/core/utility/FileUtility.h"

namespace Halvern::Assets {

struct AssetMetadata {
    static void Describe(base::TypeBuilder<AssetMetadata>& type);

    std::uint32_t fileVersion = 0;
    NullableText mimeType;
    std::string fileExtension;
};

/// The downloaded files. An item is named by its save path P, relative to the persistent data folder, and is the pair
/// of the record P.meta and the data file P + the record's extension. Failures are logged. Main thread only.
class Cache {
public:
    static constexpr char MetaExtension[] = ".meta";
    static constexpr TargetDirectory CacheTargetDirectory = TargetDirectory::PersistentDataPath;

    static std::string GlobalPath(std::string_view path) {
        return FileUtility::GetGlobalPathToFile(path, CacheTargetDirectory);
    }
    /// Of the exact value of a Content-Type header; empty for any other.
    static std::string ExtensionFor(const NullableText& mimeType);

    /// None when it is missing or cannot be read.
    static std::optional<AssetMetadata> LoadFileMeta(const std::string& savePath);
    /// Without a record, the save path itself.
    static std::string DataPath(const std::string& savePath);
    static bool IsCachedVersionUpToDate(const std::string& savePath, std::uint32_t requiredVersion);
    /// The data file of an address, when the cache holds that version or a later one. This counts as a use of it.
    static NullableText GetCachedFilePathForUrl(const std::string& url, std::uint32_t version);

    /// Reserves a path for one transfer to write to, because several may fetch the same item at once.
    static std::string BeginDownload(const std::string& savePath);
    /// Frees that path and deletes what is still there.
    static void EndDownload(const std::string& downloadPath);
    /// Makes the downloaded file the item at the save path and gives its data path. Throws IoError and
    /// InvalidOperationError.
    static std::string CreateFileMeta(const std::string& savePath, const std::string& downloadPath,
                                      std::uint32_t version, const NullableText& mimeType);
    static void DeleteFile(const std::string& savePath, bool deleteEmptyParentDirectories);
    /// Takes the place of any item at the new path.
    static void MoveFile(const std::string& oldSavePath, const std::string& newSavePath);

    /// The save paths of the items anywhere below a folder.
    static std::vector<std::string> GetFilesInDirectory(const std::string& folder);
    /// UTC; the earliest date for a file that is missing.
    static base::DateTime GetLastAccessTimeToFile(const std::string& dataPath);
};

} // namespace Halvern::Assets
