/*
 * Claims a folder for one process and writes captured log lines to a file in it. The constructor
 * creates the folder, locks it and only then touches the logs, so a second copy that is turned
 * away leaves the running one's log alone. Nothing is captured until CaptureLog is called.
 */
#include "engine/host/DataFolder.h"

#include "base/DateTime.h"
#include "base/Errors.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::string DataFolder::Default(std::string_view programName) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fmt::format("{}/{}", data, programName);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/{}", home ? home : ".", programName);
}

DataFolder::DataFolder(std::string folder) : path(std::filesystem::absolute(folder)) {
    std::error_code error;
    std::filesystem::create_directories(path + "/logs", error);
    // The lock sits on the folder itself. O_CLOEXEC keeps programs started from here from
    // inheriting the descriptor and holding the lock after this process ends.
    if (error || access(path.c_str(), W_OK) != 0 || (lock = open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0)
        throw base::Error(fmt::format("Cannot write to the data folder {}: {}.", path,
                                      error ? error.message() : std::strerror(errno)));
    // The system lifts this lock however the process ends, so a crash leaves nothing stale behind.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(lock);
        throw base::Error(fmt::format("The data folder {} is in use by another copy of the game.", path));
    }
    // The first run has no game.log to rename, so an error here is ignored.
    std::filesystem::rename(path + "/logs/game.log", path + "/logs/previous.log", error);
    log.open(path + "/logs/game.log");
}

DataFolder::~DataFolder() {
    close(lock);
}

void DataFolder::CaptureLog() {
    base::LogWritten() += {this, &DataFolder::Write};
}

void DataFolder::Write(const base::LogLine& line) {
    const char* kind = line.IsError() ? "error: " : line.kind == base::LogKind::Warning ? "warning: " : "";
    // The endl flushes each line, so it has left the process even if a crash comes next.
    log << base::DateTime::Now().Format("HH:mm:ss ") << kind << line.text << std::endl;
    if (line.IsError())
        base::PrintLine(stderr, std::string(kind) + line.text);
}

} // namespace engine
