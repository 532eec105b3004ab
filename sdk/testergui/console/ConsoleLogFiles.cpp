#include "sdk/testergui/console/ConsoleLogFiles.h"

#include "base/Files.h"

#include <filesystem>

namespace Halvern::TesterGUI::Output::LogFiles {

std::string RecordingName(bool withStoredLines, base::DateTime start) {
    return (withStoredLines ? "Log " : "Partial ") + start.Format("yy-MM-dd HH-mm-ss") + ".log";
}

std::vector<std::string> List(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (entry->path().extension() == ".log" && entry->is_regular_file(ignored))
            found.push_back(entry->path().string());
    }
    return found;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> ReadLines(const std::string& path) {
    return SplitLines(base::ReadFile(path));
}

} // namespace Halvern::TesterGUI::Output::LogFiles
