#include "sdk/core/utility/FileUtility.h"

#include "base/Files.h"
#include "base/text/Text.h"
#include "engine/scene/Resources.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/utility/Application.h"

#include <filesystem>

namespace Halvern::inline Utility {
namespace {

namespace fs = std::filesystem;

void WithIoPolicy(const std::function<void()>& operation) {
    const auto isSwallowed = [](const base::IoError& error) {
        return FileUtility::IsAccessDenied(error) || FileUtility::IsDiskFull(error) || error.code == ENOENT ||
               error.code == ENOTDIR || error.code == ENOMEM || error.code == EBUSY;
    };
    try {
        operation();
    } catch (const fs::filesystem_error& failure) {
        if (const base::IoError error(failure.what(), failure.code().value()); !isSwallowed(error))
            throw error;
    } catch (const base::IoError& error) {
        if (!isSwallowed(error))
            throw;
    }
}

std::string BaseFolder(TargetDirectory target) {
    switch (target) {
    case TargetDirectory::Global:
        return "";
    case TargetDirectory::DataPath:
        return Engine::Application::DataPath();
    case TargetDirectory::PersistentDataPath:
        return Engine::Application::PersistentDataPath();
    case TargetDirectory::Cache:
        return Engine::Application::TemporaryCachePath();
    case TargetDirectory::StreamingAssets:
        return Engine::Application::StreamingAssetsPath();
    }
    throw base::ArgumentError("The value is out of range. Parameter name: targetDirectory");
}

/// The file on disk that a path stands for; empty when there is none. An empty packaged file counts as missing.
std::string Locate(std::string_view relativePath, TargetDirectory target) {
    if (target != TargetDirectory::StreamingAssets) {
        std::string path = FileUtility::GetGlobalPathToFile(relativePath, target);
        return base::FileExists(path) ? path : "";
    }
    const std::string entry = (fs::path("StreamingAssets") / relativePath).lexically_normal();
    std::string path = entry.starts_with("StreamingAssets/") ? engine::Resources::Find(entry) : "";
    return base::FileExists(path) && !fs::is_empty(path) ? path : "";
}

bool MayModify(TargetDirectory target) {
    if (target == TargetDirectory::StreamingAssets)
        Log::Error("You can't modify Streaming Assets in runtime!");
    return target != TargetDirectory::StreamingAssets;
}

bool PrepareFolderOf(const std::string& path) {
    if (!fs::path(path).has_parent_path()) {
        Log::Error("Can't get parent directory of target path " + path);
        return false;
    }
    FileUtility::CreateDirectory(fs::path(path).parent_path().string(), TargetDirectory::Global);
    return true;
}

bool PrepareWrite(const std::string& path, TargetDirectory target) {
    if (target == TargetDirectory::StreamingAssets)
        Log::Error("You can't write to Streaming assets in runtime!");
    return target != TargetDirectory::StreamingAssets && PrepareFolderOf(path);
}

} // namespace

// Names come from configuration and from servers' answers, so none may reach a file outside its folder.
std::string FileUtility::GetGlobalPathToFile(std::string_view relativePath, TargetDirectory target) {
    const std::string base = BaseFolder(target);
    if (target == TargetDirectory::Global)
        return std::string(relativePath);
    const fs::path relative = fs::path(relativePath).lexically_normal();
    const bool leaves = relative.is_absolute() || (!relative.empty() && *relative.begin() == "..") ||
                        relativePath.find('\0') != std::string_view::npos;
    if (leaves)
        throw base::ArgumentError(fmt::format("The path \"{}\" leaves its folder.", relativePath));
    return fs::path(base) / relativePath;
}

bool FileUtility::FileExists(std::string_view relativePath, TargetDirectory target) {
    return !Locate(relativePath, target).empty();
}

bool FileUtility::DirectoryExists(std::string_view relativePath, TargetDirectory target) {
    std::error_code ignored;
    return fs::is_directory(GetGlobalPathToFile(relativePath, target), ignored);
}

NullableText FileUtility::ReadBinaryFile(std::string_view relativePath, TargetDirectory target) {
    NullableText bytes;
    if (const std::string path = Locate(relativePath, target); !path.empty())
        WithIoPolicy([&] { bytes = base::ReadFile(path); });
    return bytes;
}

NullableText FileUtility::ReadTextFile(std::string_view relativePath, TargetDirectory target) {
    NullableText text = ReadBinaryFile(relativePath, target);
    if (text && text->starts_with("\xEF\xBB\xBF"))
        text->erase(0, 3);
    if (text && target == TargetDirectory::StreamingAssets) {
        text = base::ReplaceAll(base::ReplaceAll(*text, "\r\n", "\n"), "\r", "\n");
        if (!text->ends_with('\n'))
            *text += '\n';
    }
    return text;
}

void FileUtility::WriteBinaryFile(std::string_view relativePath, std::string_view data, TargetDirectory target) {
    if (const std::string path = GetGlobalPathToFile(relativePath, target); PrepareWrite(path, target))
        WithIoPolicy([&] { base::ReplaceFile(path, data); });
}

void FileUtility::WriteBinaryFileAsync(std::string_view relativePath, std::string data, TargetDirectory target,
                                       Callback<> written) {
    if (const std::string path = GetGlobalPathToFile(relativePath, target); PrepareWrite(path, target)) {
        base::StartThread([path, data = std::move(data), written] {
            base::ReplaceFile(path, data);
            written();
        });
    }
}

void FileUtility::DeleteFile(std::string_view relativePath, TargetDirectory target) {
    if (MayModify(target) && FileExists(relativePath, target))
        WithIoPolicy([&] { base::DeleteFile(GetGlobalPathToFile(relativePath, target)); });
}

void FileUtility::MoveFile(std::string_view oldPath, std::string_view newPath, TargetDirectory target) {
    if (!MayModify(target) || !FileExists(oldPath, target))
        return;
    if (FileExists(newPath, target))
        return Log::Error("Cannot move file to the occupied path.");
    if (const std::string destination = GetGlobalPathToFile(newPath, target); PrepareFolderOf(destination))
        WithIoPolicy([&] { fs::rename(GetGlobalPathToFile(oldPath, target), destination); });
}

void FileUtility::CreateDirectory(std::string_view relativePath, TargetDirectory target) {
    if (MayModify(target))
        WithIoPolicy([&] { base::CreateFolder(GetGlobalPathToFile(relativePath, target)); });
}

void FileUtility::DeleteDirectory(std::string_view relativePath, TargetDirectory target) {
    if (MayModify(target) && DirectoryExists(relativePath, target))
        WithIoPolicy([&] { fs::remove_all(GetGlobalPathToFile(relativePath, target)); });
}

std::string FileUtility::CombinePath(const std::vector<std::string>& parts) {
    std::string path;
    for (const std::string& part : parts) {
        path += part;
        if (!part.empty() && &part != &parts.back() && !part.ends_with('/'))
            path += '/';
    }
    return path;
}

std::string FileUtility::FixPathFileProtocol(const std::string& path) {
    return path.find("://") != path.npos ? path : FileProtocol + path;
}

std::string FileUtility::GetFilePathInBaseApk(const std::string& streamingAssetsPath) {
    const std::size_t end = streamingAssetsPath.find(".apk");
    const std::size_t slash = streamingAssetsPath.rfind('/', end);
    if (end == std::string::npos || slash == std::string::npos)
        return streamingAssetsPath;
    return streamingAssetsPath.substr(0, slash + 1) + "base" + streamingAssetsPath.substr(end);
}

int FileUtility::GetHResult(const base::IoError& error) {
    switch (error.code) {
    case ENOSPC:
    case EDQUOT:
        return GetHResultFromErrorCode(112);
    case EACCES:
    case EPERM:
    case EROFS:
        return GetHResultFromErrorCode(5);
    default:
        return error.code;
    }
}

} // namespace Halvern::inline Utility
