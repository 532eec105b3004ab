/*
 * Appends lines to a log file in the device folder, opening it anew for each write, and reads the
 * whole file back on request.
 */
#include "standins/device/DeviceRecord.h"

#include "base/text/Text.h"
#include "engine/storage/Folders.h"

#include <fstream>

namespace standins {

DeviceRecord::DeviceRecord(std::string_view name)
    : path(engine::Folders::Device() + "/" + std::string(name) + ".log") {}

void DeviceRecord::Write(std::string_view line) const {
    // A line break inside the text is written as a backslash and an n, so that one call stays one
    // entry for Lines.
    std::ofstream(path, std::ios::app) << base::ReplaceAll(line, "\n", "\\n") + '\n';
}

std::vector<std::string> DeviceRecord::Lines() const {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

} // namespace standins
