#pragma once

#include "base/Event.h"

#include <string>

namespace base {

bool FileExists(const std::string& path);

/// The whole file. Throws IoError.
std::string ReadFile(const std::string& path);

/// Writes beside the file, syncs and renames, so that a kill or a full disk at any moment leaves either the old file or
/// the new one. Throws IoError.
void ReplaceFile(const std::string& path, std::string_view bytes);

/// Told of each file that the main thread has put in place with ReplaceFile, before the call returns. What is on disk
/// then is what a crash at that moment would leave, which is what the crash tests copy.
Event<const std::string&>& FileReplaced();

/// A file that is not there is no error. Throws IoError.
void DeleteFile(const std::string& path);

/// With its parents. Throws IoError.
void CreateFolder(const std::string& path);

/// A new folder whose name starts with the prefix, in the system's temporary folder unless another is given. Throws
/// IoError.
std::string CreateTemporaryFolder(std::string_view prefix, const std::string& within = {});

} // namespace base
