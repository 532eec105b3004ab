#pragma once

#include "sdk/testergui/config/ConfigValues.h"

#include <string>
#include <vector>

namespace Halvern::TesterGUI::Configuration {

/// A colour that the console gives to the lines that contain a text.
struct ColorFilterConfiguration {
    static void Describe(base::TypeBuilder<ColorFilterConfiguration>& type);

    std::string filterString = "OrbkitSelector";
    RgbaColor color{0, 1, 0, 1};
    bool enabled = true;
};

/// The console's section of the tester GUI's configuration.
struct ConsoleConfiguration {
    static void Describe(base::TypeBuilder<ConsoleConfiguration>& type);
    ConsoleConfiguration();

    bool showConsole = true;
    int bufferLength = 3000;     ///< Messages kept; 0 or less keeps all.
    int bufferRemoveChunk = 100; ///< Oldest messages dropped at once when a chunk more has come.
    int maxMessageLen = 300;     ///< Characters of a line that the list shows.
    std::vector<ColorFilterConfiguration> colorFilters;
    std::vector<std::string> predefinedFilters;
};

} // namespace Halvern::TesterGUI::Configuration
