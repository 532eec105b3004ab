#pragma once

#include "sdk/testergui/console/LimitedList.h"

#include <string>
#include <vector>

namespace Halvern::TesterGUI::Output {

/// The engine's kinds of log line, with the engine's numbers.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// One captured line. It is never changed after capture.
struct ConsoleMessage {
    std::string message; ///< An exception's text carries its stack trace on the lines after it.
    LogType type = LogType::Log;
    int sequenceNumber = 0; ///< From 1, in the order of capture.
};

class MessageList : public LimitedList<ConsoleMessage> {
public:
    /// Unlimited.
    MessageList() : LimitedList(0, 0) {}
    MessageList(int capacity, int chunk) : LimitedList(capacity, chunk) {}
    /// The lines of a file read back: unlimited, each a plain line numbered from 1.
    explicit MessageList(const std::vector<std::string>& lines);
};

} // namespace Halvern::TesterGUI::Output
