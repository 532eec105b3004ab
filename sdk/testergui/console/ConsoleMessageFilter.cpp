#include "sdk/testergui/console/ConsoleMessageFilter.h"

#include "base/text/Text.h"

#include <algorithm>

namespace Halvern::TesterGUI::Output {

void ConsoleMessageFilter::SetFilters(std::vector<std::string> strings, bool inverted) {
    filterStrings = std::move(strings);
    invert = inverted;
}

bool ConsoleMessageFilter::ShouldDisplayMessage(const ConsoleMessage& message) const {
    const std::string text = ignoreCase ? base::ToLower(message.message) : message.message;
    const bool matches = std::ranges::any_of(filterStrings, [&](const std::string& filter) {
        return !filter.empty() && text.find(filter) != std::string::npos;
    });
    return matches != invert;
}

} // namespace Halvern::TesterGUI::Output
