#include "sdk/core/assets/Cache.h"

#include "base/Files.h"
#include "base/ProcessState.h"
#include "sdk/core/assets/AssetsUtility.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/logging/Log.h"

#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace Halvern::Assets {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, std::string_view> Extensions[] = {{"video/mp4", ".mp4"}, {"text/html", ".html"},
                                                                        {"image/png", ".png"}, {"image/gif", ".gif"},
                                                                        {"image/jpg", ".jpg"}, {"image/jpeg", ".jpg"}};

base::ProcessState<std::set<std::string>> runningDownloads;

/// The extension becomes part of a path, so a record with any other is not one of ours.
bool IsKnownExtension(std::string_view extension) {
    return extension.empty() || std::ranges::any_of(Extensions, [&](auto each) { return each.second == extension; });
}

/// The record of an item whose data file is there.
std::optional<AssetMetadata> FindItem(const std::string& savePath) {
    const std::optional<AssetMetadata> meta = Cache::LoadFileMeta(savePath);
    return meta && base::FileExists(Cache::GlobalPath(savePath + meta->fileExtension)) ? meta : std::nullopt;
}

// Many file systems do not keep access times themselves.
void NoteUse(const std::string& dataPath) {
    const timespec times[] = {{base::DateTime::UtcNow().UnixSeconds(), 0}, {0, UTIME_OMIT}};
    ::utimensat(AT_FDCWD, Cache::GlobalPath(dataPath).c_str(), times, 0);
}

void DeleteExistedFile(const std::string& path) {
    try {
        if (base::FileExists(Cache::GlobalPath(path)))
            base::DeleteFile(Cache::GlobalPath(path));
    } catch (const base::IoError& error) {
        Log::WarningFormat(
            "Error while deleting file '{0}', because of IO Exception: {1} {2} Please report if this issue persists.",
            path, FileUtility::GetHResult(error), error.what());
    }
}

/// A download makes its file only when the first bytes arrive, and its folder looks empty until then.
bool IsAwaitedByDownload(const std::string& folder) {
    return std::ranges::any_of(*runningDownloads,
                               [&](const std::string& path) { return path.starts_with(folder + '/'); });
}

void RemoveEmptyParentDirectories(const std::string& path) {
    std::error_code ignored;
    fs::path folder = fs::path(path).parent_path();
    while (!folder.empty() && !IsAwaitedByDownload(folder) &&
           fs::is_directory(Cache::GlobalPath(folder.string()), ignored) &&
           fs::remove(Cache::GlobalPath(folder.string()), ignored))
        folder = folder.parent_path();
}

} // namespace

void AssetMetadata::Describe(base::TypeBuilder<AssetMetadata>& type) {
    type.Field("fileVersion", &AssetMetadata::fileVersion)
        .Field("mimeType", &AssetMetadata::mimeType)
        .Field("fileExtension", &AssetMetadata::fileExtension);
}

std::string Cache::ExtensionFor(const NullableText& mimeType) {
    for (const auto& [type, extension] : Extensions) {
        if (mimeType == type)
            return std::string(extension);
    }
    return "";
}

std::optional<AssetMetadata> Cache::LoadFileMeta(const std::string& savePath) {
    const std::string path = GlobalPath(savePath + MetaExtension);
    try {
        const std::string text = base::FileExists(path) ? base::ReadFile(path) : "";
        const auto meta = Json::DeserializeFromString<AssetMetadata>(text);
        if (!text.empty() && IsKnownExtension(meta.fileExtension))
            return meta;
    } catch (const base::IoError& error) {
        if (FileUtility::IsAccessDenied(error))
            Log::WarningFormat("Could not read meta file due to: {0}.", error.what());
        else
            Log::WarningFormat("Could not read meta file due to unknown IO exception: {0} {1}. Please report if this "
                               "issue persists.",
                               FileUtility::GetHResult(error), error.what());
    } catch (const base::Error&) {
        // A record that does not parse counts as absent, and the next download replaces it.
    }
    return std::nullopt;
}

std::string Cache::DataPath(const std::string& savePath) {
    return savePath + LoadFileMeta(savePath).value_or(AssetMetadata()).fileExtension;
}

bool Cache::IsCachedVersionUpToDate(const std::string& savePath, std::uint32_t requiredVersion) {
    const std::optional<AssetMetadata> meta = FindItem(savePath);
    if (!meta && base::FileExists(GlobalPath(savePath)) && base::FileExists(GlobalPath(savePath + MetaExtension)))
        Log::WarningFormat("Checking version of file {0}, but it does not exist!", savePath);
    if (meta && meta->fileVersion > requiredVersion) {
        Log::WarningFormat(
            "Cached resource '{0}' version is higher than required. It can cause unexpected error in future updates.",
            savePath);
    }
    return meta && meta->fileVersion >= requiredVersion;
}

NullableText Cache::GetCachedFilePathForUrl(const std::string& url, std::uint32_t version) {
    const std::string savePath = AssetsUtility::GetTemporaryBasePath(url);
    const std::optional<AssetMetadata> meta = FindItem(savePath);
    if (!meta || meta->fileVersion < version)
        return std::nullopt;
    if (meta->fileVersion > version) {
        Log::WarningFormat("Cached resource for URL '{0}' version is higher than required. It can cause unexpected "
                           "error in future updates.",
                           url);
    }
    NoteUse(savePath + meta->fileExtension);
    return savePath + meta->fileExtension;
}

// The lowest free number, so that what a killed program left behind is overwritten by the next attempt.
std::string Cache::BeginDownload(const std::string& savePath) {
    for (int number = 0;; ++number) {
        if (const auto [path, isFree] = runningDownloads->insert(fmt::format("{}.part{}", savePath, number)); isFree)
            return *path;
    }
}

void Cache::EndDownload(const std::string& downloadPath) {
    runningDownloads->erase(downloadPath);
    DeleteExistedFile(downloadPath);
    RemoveEmptyParentDirectories(downloadPath);
}

std::string Cache::CreateFileMeta(const std::string& savePath, const std::string& downloadPath, std::uint32_t version,
                                  const NullableText& mimeType) {
    if (!base::FileExists(GlobalPath(downloadPath)))
        throw base::InvalidOperationError("Meta file cannot be created for non existing file: \"" + savePath + "\".");
    DeleteFile(savePath, false);
    const AssetMetadata meta{version, mimeType, ExtensionFor(mimeType)};
    const std::string dataPath = savePath + meta.fileExtension;
    base::ReplaceFile(GlobalPath(savePath + MetaExtension), Json::SerializeToString(meta));

    std::error_code error;
    fs::rename(GlobalPath(downloadPath), GlobalPath(dataPath), error);
    if (error)
        throw base::IoError("Cannot rename " + savePath + ": " + error.message(), error.value());
    NoteUse(dataPath);
    return dataPath;
}

void Cache::DeleteFile(const std::string& savePath, bool deleteEmptyParentDirectories) {
    for (const std::string& path : {DataPath(savePath), savePath + MetaExtension, savePath})
        DeleteExistedFile(path);
    if (deleteEmptyParentDirectories)
        RemoveEmptyParentDirectories(savePath);
}

void Cache::MoveFile(const std::string& oldSavePath, const std::string& newSavePath) {
    const std::optional<AssetMetadata> meta = FindItem(oldSavePath);
    if (!meta)
        return;
    DeleteFile(newSavePath, false);
    for (const std::string& ending : {meta->fileExtension, std::string(MetaExtension)})
        FileUtility::MoveFile(oldSavePath + ending, newSavePath + ending, CacheTargetDirectory);
}

std::vector<std::string> Cache::GetFilesInDirectory(const std::string& folder) {
    std::vector<std::string> savePaths;
    std::error_code error;
    const fs::path root = GlobalPath(folder);
    for (fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        fs::path path = folder / entry->path().lexically_relative(root);
        if (path.extension() == MetaExtension && LoadFileMeta(path.replace_extension()))
            savePaths.push_back(path);
    }
    return savePaths;
}

base::DateTime Cache::GetLastAccessTimeToFile(const std::string& dataPath) {
    struct stat status {};
    return ::stat(GlobalPath(dataPath).c_str(), &status) == 0 ? base::DateTime::FromUnixSeconds(status.st_atime)
                                                              : base::DateTime();
}

} // namespace Halvern::Assets
