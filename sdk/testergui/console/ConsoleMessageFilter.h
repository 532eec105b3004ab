#pragma once

#include "sdk/testergui/console/ConsoleMessage.h"

namespace Halvern::TesterGUI::Output {

/// Passes the lines that contain any of its texts, or with `invert` those that contain none.
class ConsoleMessageFilter {
public:
    void SetFilters(std::vector<std::string> strings, bool inverted);
    /// With no texts nothing passes, unless inverted.
    bool ShouldDisplayMessage(const ConsoleMessage& message) const;
    const std::vector<std::string>& FilterStrings() const { return filterStrings; }

    bool ignoreCase = false; ///< Compares lower-cased text; the texts must then be lower case already.

private:
    std::vector<std::string> filterStrings;
    bool invert = false;
};

} // namespace Halvern::TesterGUI::Output
