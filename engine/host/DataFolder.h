#pragma once

#include "base/Log.h"

#include <fstream>

namespace engine {

/// This process's hold on a data folder. While it lasts no other copy may use the folder, and the log goes to
/// logs/game.log in it; errors go to standard error as well.
class DataFolder : public base::Tracked {
public:
    /// Under $XDG_DATA_HOME.
    static std::string Default(std::string_view programName);

    /// Creates it if need be. Throws base::Error when it cannot be written or is in use.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder() override;

    const std::string& Path() const { return path; }
    /// Call it again after ResetEngine.
    void CaptureLog();

private:
    void Write(const base::LogLine& line);

    std::string path;
    int lock = -1;
    std::ofstream log;
};

} // namespace engine
