#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/testergui/configuration/FoldoutVisibility.h"
#include "sdk/testergui/launcher/ScreenCorner.h"

namespace Halvern::TesterGUI::Configuration {

struct GeneralConfiguration {
    static void Describe(base::TypeBuilder<GeneralConfiguration>& type);

    bool showOnStartup = false;               ///< Show as soon as the SDK has started.
    bool disableTesterGUI = false;            ///< No gesture, no capture, no showing at start; Show() still works.
    bool rememberStateBetweenSessions = true; ///< Show at start when the GUI was open when the app last ran.
};

struct DisplayConfiguration {
    static void Describe(base::TypeBuilder<DisplayConfiguration>& type);

    float sortingOrder = 100;
    std::string panelSettingsFileName = "TesterGUI_PanelSettings";
    std::string uxmlFileName = "TesterGUI_Layout";
    bool showAutoScrollOnMain = true; ///< Read by the console.
    float backgroundOpacity = 0.7f;
};

/// A colour of four channels from 0 to 1, as {"r": 1, "g": 0.5, "b": 0, "a": 1}.
struct ConfigColor {
    static void Describe(base::TypeBuilder<ConfigColor>& type);

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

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
    int bufferLength = 3000;
    int bufferRemoveChunk = 100;
    int maxMessageLen = 300;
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

    bool captureInTheBackground = true;
    int sampleCount = 240;
    int textureHeight = 40;
    ConfigColor32 plotColor{0, 255, 0, 255};
    ConfigColor32 guidesColor{51, 178, 178, 128};
    ConfigColor32 bgColor{31, 102, 76, 153};
    ConfigColor32 bgColorAlt{102, 128, 128, 153};
    ConfigColor32 markerColor{230, 51, 51, 255};
    ConfigRect initialRectNormalized{0.01f, 0.01f, 0.98f, 0.2f};
    int fontSize = 20;
    float opacity = 0.6f;
    float textureRefreshInterval = 0.1f; ///< Seconds of real time.
};

/// What the tester GUI reads of its configuration.
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;
    virtual const Configuration::DisplayConfiguration& DisplayConfiguration() const = 0;
    virtual const Configuration::FPSCounterSettings& FPSCounterSettings() const = 0;
    virtual const Configuration::GeneralConfiguration& GeneralConfiguration() const = 0;
    virtual const Launcher::LauncherConfiguration& LauncherConfiguration() const = 0;
    virtual const Configuration::ConsoleConfiguration& ConsoleConfiguration() const = 0;
    virtual const FoldoutVisibility& EnabledStatusConfiguration() const = 0;
    const Configuration::FPSCounterSettings& FpsCounterSettings() const { return FPSCounterSettings(); }
};

/// The node "TesterGUIConfigNode".
class TesterGUIConfigNode : public ConfigNode, public IConfigProvider {
public:
    static constexpr char ConfigKey[] = "TesterGUIConfigNode";
    /// The preference that remembers whether the GUI was open: 1 open, 0 closed.
    static constexpr char VisibilityPrefsKey[] = "TesterGUIVisibilityKey";
    static constexpr char DefaultNodeFileName[] = "Tester GUI Config Node";

    static void Describe(base::TypeBuilder<TesterGUIConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    /// False with disableTesterGUI; true with showOnStartup; else whether it was open last time and that counts.
    bool ShouldShowOnStart() const;

    const Configuration::DisplayConfiguration& DisplayConfiguration() const override { return displayConfiguration; }
    const Configuration::FPSCounterSettings& FPSCounterSettings() const override { return fpsCounterSettings; }
    const Configuration::GeneralConfiguration& GeneralConfiguration() const override { return generalConfiguration; }
    const Launcher::LauncherConfiguration& LauncherConfiguration() const override { return launcherConfiguration; }
    const Configuration::ConsoleConfiguration& ConsoleConfiguration() const override { return console; }
    const FoldoutVisibility& EnabledStatusConfiguration() const override { return enabledStatusConfiguration; }

    Configuration::GeneralConfiguration generalConfiguration;
    Launcher::LauncherConfiguration launcherConfiguration;
    Configuration::DisplayConfiguration displayConfiguration;
    Configuration::ConsoleConfiguration console;
    Configuration::FPSCounterSettings fpsCounterSettings;
    FoldoutVisibility enabledStatusConfiguration;
};

} // namespace Halvern::TesterGUI::Configuration
