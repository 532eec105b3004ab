#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::TesterGUI::Configuration {

struct GeneralConfiguration {
    static void Describe(base::TypeBuilder<GeneralConfiguration>& type);

    bool showOnStartup = false;               ///< Show as soon as the SDK has started.
    bool disableTesterGUI = false;            ///< No gesture, no capture, no showing at start; Show() still works.
    bool rememberStateBetweenSessions = true; ///< Show at start when the GUI was open when the app last ran.
};

/// A colour of four channels from 0 to 1, as {"r": 1, "g": 0.5, "b": 0, "a": 1}.
struct ConfigColor {
    static void Describe(base::TypeBuilder<ConfigColor>& type);

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

/// A colour that the console gives to the lines that contain a text.
struct ColorFilterConfiguration {
    static void Describe(base::TypeBuilder<ColorFilterConfiguration>& type);

    std::string filterString = "OrbkitSelector";
    ConfigColor color{0, 1, 0, 1};
    bool enabled = true;
};

/// The console's settings.
struct ConsoleConfiguration {
    static void Describe(base::TypeBuilder<ConsoleConfiguration>& type);
    ConsoleConfiguration();

    bool showConsole = true;
    int bufferLength = 3000;     ///< Lines kept; 0 or less keeps all.
    int bufferRemoveChunk = 100; ///< Oldest lines dropped at once when a chunk more has come.
    int maxMessageLen = 300;     ///< Characters of a line that the list shows.
    std::vector<ColorFilterConfiguration> colorFilters;
    std::vector<std::string> predefinedFilters;
};

/// A colour of four channels from 0 to 255.
struct ConfigColor32 {
    static void Describe(base::TypeBuilder<ConfigColor32>& type);

    int r = 0;
    int g = 0;
    int b = 0;
    int a = 255;
};

/// A rectangle in fractions of the screen.
struct ConfigRect {
    static void Describe(base::TypeBuilder<ConfigRect>& type);

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// The frame-rate counter's settings.
struct FPSCounterSettings {
    static void Describe(base::TypeBuilder<FPSCounterSettings>& type);

    bool captureInTheBackground = true; ///< Measure from the start, whether or not the graph shows.
    int sampleCount = 240;              ///< Frames kept, and the graph's width in pixels.
    int textureHeight = 40;             ///< The graph's height in pixels.
    ConfigColor32 plotColor{0, 255, 0, 255};
    ConfigColor32 guidesColor{51, 178, 178, 128};
    ConfigColor32 bgColor{31, 102, 76, 153};
    ConfigColor32 bgColorAlt{102, 128, 128, 153}; ///< The vertical stripes.
    ConfigColor32 markerColor{230, 51, 51, 255};
    ConfigRect initialRectNormalized{0.01f, 0.01f, 0.98f, 0.2f}; ///< From the top left, until first shown.
    int fontSize = 20;                                           ///< Of the statistics, in pixels.
    float opacity = 0.6f;                                        ///< Scales the alpha of the colours and of the text.
    float textureRefreshInterval = 0.1f;                         ///< Seconds of real time.
};

/// The node "TesterGUIConfigNode".
class TesterGUIConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "TesterGUIConfigNode";
    /// The preference that remembers whether the GUI was open: 1 open, 0 closed.
    static constexpr char VisibilityPrefsKey[] = "TesterGUIVisibilityKey";

    static void Describe(base::TypeBuilder<TesterGUIConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    Configuration::GeneralConfiguration generalConfiguration;
    Configuration::ConsoleConfiguration console;
    Configuration::FPSCounterSettings fpsCounterSettings;
};

} // namespace Halvern::TesterGUI::Configuration
