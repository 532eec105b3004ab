#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::inline Utility {

/// What a relative path starts from. StreamingAssets is read-only: the resource folder "StreamingAssets".
enum class TargetDirectory { Global, DataPath, PersistentDataPath, Cache, StreamingAssets };

/// Files by relative path. Any thread may use it.
///
/// A missing file or folder, a refused access and a full disk pass in silence: a read gives none and a change does not
/// happen. Any other failure throws IoError.
class FileUtility {
public:
    static constexpr char FileProtocol[] = "file://";

    /// Throws base::ArgumentError for a path that leads out of the folder: an absolute one, or one that climbs above
    /// it. With Global the path stands as it is.
    static std::string GetGlobalPathToFile(std::string_view relativePath, TargetDirectory target);
    static bool FileExists(std::string_view relativePath, TargetDirectory target);
    static bool DirectoryExists(std::string_view relativePath, TargetDirectory target);

    static NullableText ReadBinaryFile(std::string_view relativePath, TargetDirectory target);
    /// Without a byte-order mark. Every line of a packaged file ends in a line feed.
    static NullableText ReadTextFile(std::string_view relativePath, TargetDirectory target);

    /// Creates the folder when it is missing.
    static void WriteBinaryFile(std::string_view relativePath, std::string_view data, TargetDirectory target);
    static void WriteTextFile(std::string_view relativePath, std::string_view text, TargetDirectory target) {
        WriteBinaryFile(relativePath, text, target);
    }
    /// The callback runs on the writing thread, and only after a complete write. A failure is logged.
    static void WriteBinaryFileAsync(std::string_view relativePath, std::string data, TargetDirectory target,
                                     Callback<> written = {});
    static void WriteTextFileAsync(std::string_view relativePath, std::string text, TargetDirectory target,
                                   Callback<> written = {}) {
        WriteBinaryFileAsync(relativePath, std::move(text), target, std::move(written));
    }

    static void DeleteFile(std::string_view relativePath, TargetDirectory target);
    /// Refuses, with an error line, to replace a file.
    static void MoveFile(std::string_view oldPath, std::string_view newPath, TargetDirectory target);
    static void CreateDirectory(std::string_view relativePath, TargetDirectory target);
    /// With everything in it.
    static void DeleteDirectory(std::string_view relativePath, TargetDirectory target);

    static std::string CombinePath(const std::vector<std::string>& parts);
    static std::string FixPathFileProtocol(const std::string& path);
    /// The same file in the base package, for an app that is installed as several.
    static std::string GetFilePathInBaseApk(const std::string& streamingAssetsPath);

    // Log lines give I/O errors as result codes, which is what the SDK's support tools know.

    static int GetHResultFromErrorCode(int code) { return code | int(0x8007'0000); }
    static int GetErrorCodeFromHresult(int hResult) { return hResult ^ int(0x8007'0000); }
    static int GetHResult(const base::IoError& error);
    static bool IsDiskFull(const base::IoError& error) { return GetHResult(error) == GetHResultFromErrorCode(112); }
    static bool IsAccessDenied(const base::IoError& error) { return GetHResult(error) == GetHResultFromErrorCode(5); }
};

} // namespace Halvern::inline Utility
