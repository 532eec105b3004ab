/*
 * Wraps the system's file calls; where an operation must not fail quietly, Fail turns the error
 * number into an IoError. ReplaceFile carries the main guarantee, which rests on its order: write
 * to a neighbouring file, sync it, rename it over the old one, sync the folder, and only then tell
 * the listeners.
 */
#include "base/Files.h"

#include "base/Errors.h"
#include "base/MainThread.h"
#include "base/ProcessState.h"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <unistd.h>

namespace base {
namespace {

ProcessState<Event<const std::string&>> replaced;

// The default argument reads errno at the call, before formatting can change it. Callers must make
// no other system call between the failure and this one, or pass the code they saved.
[[noreturn]] void Fail(const char* action, const std::string& path, int code = errno) {
    throw IoError(fmt::format("Cannot {} {}: {}", action, path, std::strerror(code)), code);
}

// Owns one open file and closes it at the end of the scope. A failed open leaves a negative
// number, which users must check. O_CLOEXEC keeps the file from programs started by this one.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }

    const int number;
};

// A write may take only part of the bytes, say 4 of 10, and the loop then sends the other 6. An
// interrupted write counts as 0 bytes and is repeated. A file that did not open gives false, with
// errno still that of the open.
bool WriteAndSync(const Descriptor& file, std::string_view bytes) {
    while (file.number >= 0 && !bytes.empty()) {
        const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return file.number >= 0 && ::fsync(file.number) == 0;
}

} // namespace

bool FileExists(const std::string& path) {
    // Taking the error here prevents an exception; a path that cannot be examined counts as no
    // file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.number < 0)
        Fail("read", path);
    std::string bytes;
    char buffer[1 << 16];
    // Only 0, the end of the file, stops the loop. A failure is negative and so gets inside, where
    // an interruption is retried.
    while (const ssize_t count = ::read(file.number, buffer, sizeof buffer)) {
        if (count > 0)
            bytes.append(buffer, count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    // In the same folder, since a rename cannot cross file systems.
    const std::string temporary = path + ".part";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The sync must come before the rename, or a power cut could leave the new name on incomplete
    // content.
    if (!WriteAndSync(file, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int code = errno;
        ::unlink(temporary.c_str());
        Fail("write", path, code);
    }
    // Syncing the folder keeps replacements in order across a power cut.
    const Descriptor folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened or synced is no failure, as the new file is in place by now.
    if (folder.number >= 0)
        ::fsync(folder.number);
    if (IsMainThread())
        (*replaced)(path);
}

Event<const std::string&>& FileReplaced() {
    return *replaced;
}

void DeleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("delete", path);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    // A folder that exists already is not an error.
    std::filesystem::create_directories(path, error);
    if (error)
        Fail("create", path, error.value());
}

std::string CreateTemporaryFolder(std::string_view prefix, const std::string& within) {
    std::string path =
        fmt::format("{}/{}-XXXXXX", within.empty() ? std::filesystem::temp_directory_path().string() : within, prefix);
    // mkdtemp writes the name it chose over the six X's, so path then holds the real folder.
    if (!::mkdtemp(path.data()))
        Fail("create", path);
    return path;
}

} // namespace base
