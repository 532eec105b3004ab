#include "sdk/testergui/console/ConsoleMessage.h"

namespace Halvern::TesterGUI::Output {

MessageList::MessageList(const std::vector<std::string>& lines) : LimitedList(0, 0) {
    int number = 0;
    for (const std::string& line : lines)
        Add({line, LogType::Log, ++number});
}

} // namespace Halvern::TesterGUI::Output
