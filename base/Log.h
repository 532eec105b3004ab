#pragma once

#include "base/Event.h"

#include <cstdio>
#include <exception>
#include <fmt/format.h>
#include <string>

namespace base {

enum class LogKind { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

struct LogLine {
    bool IsError() const { return kind != LogKind::Info && kind != LogKind::Warning; }

    LogKind kind = LogKind::Info;
    std::string text;
    std::string trace; ///< Where it came from, when that is known.
};

/// Raised for every line, always on the main thread. While nobody listens, lines go to standard error.
Event<const LogLine&>& LogWritten();

/// Any thread may log.
void WriteLog(LogLine line);

/// Writes the text and a line end, or nothing when the stream cannot take it: a full disk or a closed pipe never ends
/// the program.
void PrintLine(std::FILE* stream, std::string_view text) noexcept;

/// A text given alone is written as it stands; with arguments it is a format with {} places.
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogException(const std::exception_ptr& error);

template <class First, class... Rest>
void LogInfo(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogInfo(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogWarning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogError(fmt::format(format, first, rest...));
}

/// Calls the function and logs whatever escapes it. This is how the frame loop calls other people's code.
template <class Function>
void CallAndLog(Function&& function) {
    try {
        function();
    } catch (...) {
        LogException(std::current_exception());
    }
}

} // namespace base
