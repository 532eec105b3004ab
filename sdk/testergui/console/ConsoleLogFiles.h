#pragma once

#include "base/DateTime.h"

#include <string>
#include <vector>

// The console's recordings on disk.
namespace Halvern::TesterGUI::Output::LogFiles {

/// "Log " for a recording that begins with the stored lines, "Partial " for one that begins empty, then the local
/// time of its start: "Log 24-03-15 14-05-09.log".
std::string RecordingName(bool withStoredLines, base::DateTime start);

/// Every "*.log" file in the folder and below it, as paths. Folders that cannot be read are left out, and links to
/// folders are not followed.
std::vector<std::string> List(const std::string& folder);

/// A carriage return, a line feed or both end a line; a line end at the end of the text starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

/// Throws base::IoError.
std::vector<std::string> ReadLines(const std::string& path);

} // namespace Halvern::TesterGUI::Output::LogFiles
