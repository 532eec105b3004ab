#include "sdk/core/config/PatchStore.h"

#include "base/Digest.h"
#include "base/Files.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/utility/FileUtility.h"

#include <filesystem>

namespace Halvern::Config {
namespace {

using engine::Preferences;

constexpr TargetDirectory Folder = TargetDirectory::PersistentDataPath;

std::string Staged(const std::string& path) {
    return path + ".new";
}

void Commit(const std::string& path) {
    std::error_code error;
    std::filesystem::rename(Staged(path), path, error);
    if (error)
        throw base::IoError("Cannot replace " + path + ": " + error.message(), error.value());
}

} // namespace

bool PatchStore::HasPatch() {
    return FileUtility::FileExists(LastPatchFilename, Folder);
}

bool PatchStore::BelongsTo(const std::string& buildDigest) {
    return Preferences::GetString(PatchedConfigHashKey) == buildDigest;
}

bool PatchStore::Holds(std::string_view patchText) {
    return Preferences::GetString(LastPatchIdKey) == base::Md5(patchText) && HasPatch();
}

std::string PatchStore::PatchText() {
    return FileUtility::ReadTextFile(LastPatchFilename, Folder).value_or("");
}

std::string PatchStore::CounterPatchText() {
    return FileUtility::ReadTextFile(LastCounterPatchFilename, Folder).value_or("");
}

void PatchStore::Save(std::string_view patchText, std::string_view counterPatchText, const std::string& buildDigest) {
    const std::string counterPath = FileUtility::GetGlobalPathToFile(LastCounterPatchFilename, Folder);
    const std::string patchPath = FileUtility::GetGlobalPathToFile(LastPatchFilename, Folder);

    // The two files only make sense as a pair, so neither is replaced until both are safely written.
    base::ReplaceFile(Staged(counterPath), counterPatchText);
    base::ReplaceFile(Staged(patchPath), patchText);
    Commit(counterPath);
    Commit(patchPath);

    Preferences::SetString(LastPatchIdKey, base::Md5(patchText));
    Preferences::SetString(PatchedConfigHashKey, buildDigest);
    Preferences::Save();
}

void PatchStore::Delete() {
    FileUtility::DeleteFile(LastPatchFilename, Folder);
    FileUtility::DeleteFile(LastCounterPatchFilename, Folder);
    Preferences::SetString(LastPatchIdKey, "");
}

void PatchStore::Reset() {
    Preferences::SetString(PatchedConfigHashKey, "");
    Delete();
}

} // namespace Halvern::Config
