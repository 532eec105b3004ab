#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/testergui/console/ConsoleConfiguration.h"
#include "sdk/testergui/fps/FPSCounterSettings.h"

namespace Halvern::TesterGUI::Configuration {

struct GeneralConfiguration {
    static void Describe(base::TypeBuilder<GeneralConfiguration>& type);

    bool showOnStartup = false;
    /// No show at the start, no corner gesture and no console capture. The button and Show still work.
    bool disableTesterGUI = false;
    bool rememberStateBetweenSessions = true;
};

/// The tester GUI's settings.
class TesterGUIConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "TesterGUIConfigNode";
    static constexpr char VisibilityPrefsKey[] = "TesterGUIVisibilityKey";

    /// Its defaults when the configuration lacks it.
    static std::shared_ptr<TesterGUIConfigNode> Read();
    static void Describe(base::TypeBuilder<TesterGUIConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    GeneralConfiguration generalConfiguration;
    ConsoleConfiguration console;
    FPSCounterSettings fpsCounterSettings;
};

} // namespace Halvern::TesterGUI::Configuration
