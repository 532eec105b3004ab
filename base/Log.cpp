#include "base/Log.h"

#include "base/Errors.h"
#include "base/MainThread.h"
#include "base/ProcessState.h"

#include <cstdio>

namespace base {
namespace {
ProcessState<Event<const LogLine&>> written;
}

Event<const LogLine&>& LogWritten() {
    return *written;
}

void WriteLog(LogLine line) {
    if (!IsMainThread())
        PostToMainThread([line = std::move(line)] { WriteLog(line); });
    else if (written->IsEmpty())
        PrintLine(stderr, line.text);
    else
        (*written)(line);
}

void PrintLine(std::FILE* stream, std::string_view text) noexcept {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
    std::clearerr(stream);
}

void LogInfo(std::string_view text) {
    WriteLog({LogKind::Info, std::string(text)});
}

void LogWarning(std::string_view text) {
    WriteLog({LogKind::Warning, std::string(text)});
}

void LogError(std::string_view text) {
    WriteLog({LogKind::Error, std::string(text)});
}

void LogException(const std::exception_ptr& error) {
    WriteLog({LogKind::Exception, MessageOf(error)});
}

} // namespace base
