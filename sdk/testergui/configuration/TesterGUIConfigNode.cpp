/*
 * Gives the type system the field names of the tester GUI's settings records, fills the console's
 * default filters, and decides whether the GUI opens at the start. The node's Describe names the
 * sections, and each section's own Describe names the values inside it, so a new setting needs its
 * member and a Field call in the matching record. ShouldShowOnStart combines the general section
 * with the visibility kept in the preferences.
 */
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"

#include "base/types/TypeBuilder.h"
#include "engine/storage/Preferences.h"

namespace Halvern::TesterGUI::Configuration {

void GeneralConfiguration::Describe(base::TypeBuilder<GeneralConfiguration>& type) {
    using Record = GeneralConfiguration;
    type.Field("showOnStartup", &Record::showOnStartup)
        .Field("disableTesterGUI", &Record::disableTesterGUI)
        .Field("rememberStateBetweenSessions", &Record::rememberStateBetweenSessions);
}

void DisplayConfiguration::Describe(base::TypeBuilder<DisplayConfiguration>& type) {
    using Record = DisplayConfiguration;
    type.Field("sortingOrder", &Record::sortingOrder)
        .Field("panelSettingsFileName", &Record::panelSettingsFileName)
        .Field("uxmlFileName", &Record::uxmlFileName)
        .Field("showAutoScrollOnMain", &Record::showAutoScrollOnMain)
        .Field("backgroundOpacity", &Record::backgroundOpacity);
}

void ConfigColor::Describe(base::TypeBuilder<ConfigColor>& type) {
    type.Field("r", &ConfigColor::r)
        .Field("g", &ConfigColor::g)
        .Field("b", &ConfigColor::b)
        .Field("a", &ConfigColor::a);
}

// Channels are whole numbers from 0 to 255, unlike those of ConfigColor. The default guidesColor
// has an alpha of 128, which is about 0.5 on the other scale, so values cannot be copied between
// the two types unscaled.
void ConfigColor32::Describe(base::TypeBuilder<ConfigColor32>& type) {
    type.Field("r", &ConfigColor32::r)
        .Field("g", &ConfigColor32::g)
        .Field("b", &ConfigColor32::b)
        .Field("a", &ConfigColor32::a);
}

// All four values are fractions of the screen. The default counter rectangle starts at x 0.01 and
// is 0.98 wide, so it ends at 0.99 and leaves the same margin on both sides.
void ConfigRect::Describe(base::TypeBuilder<ConfigRect>& type) {
    type.Field("x", &ConfigRect::x)
        .Field("y", &ConfigRect::y)
        .Field("width", &ConfigRect::width)
        .Field("height", &ConfigRect::height);
}

void ColorFilterConfiguration::Describe(base::TypeBuilder<ColorFilterConfiguration>& type) {
    using Record = ColorFilterConfiguration;
    type.Field("filterString", &Record::filterString).Field("color", &Record::color).Field("enabled", &Record::enabled);
}

ConsoleConfiguration::ConsoleConfiguration() {
    // The product name stands where a studio would filter for its own game's lines.
    const std::string product = "Supermarket";
    // Rows are filled by position: text, colour, enabled. Each is switched off explicitly, because
    // a ColorFilterConfiguration is enabled by default.
    colorFilters = {{"OrbkitSelector", {0.2f, 0.7f, 0.2f, 1}, false},
                    {"Advertisements", {0.6f, 0.4f, 0.8f, 1}, false},
                    {product, {0.8f, 0.2f, 0.7f, 1}, false},
                    {"CrossPromotion", {0.6f, 0.4f, 0.4f, 1}, false},
                    {"the", {0.6f, 0.7f, 0.4f, 1}, false}};
    // Plain texts without a colour or a switch. The list is separate from colorFilters: "error"
    // has no colour row, and "the" is only a colour row.
    predefinedFilters = {"OrbkitSelector", "Advertisements", "CrossPromotion", product, "error"};
}

void ConsoleConfiguration::Describe(base::TypeBuilder<ConsoleConfiguration>& type) {
    using Record = ConsoleConfiguration;
    type.Field("showConsole", &Record::showConsole)
        .Field("bufferLength", &Record::bufferLength)
        .Field("bufferRemoveChunk", &Record::bufferRemoveChunk)
        .Field("maxMessageLen", &Record::maxMessageLen)
        .Field("colorFilters", &Record::colorFilters)
        .Field("predefinedFilters", &Record::predefinedFilters);
}

void FPSCounterSettings::Describe(base::TypeBuilder<FPSCounterSettings>& type) {
    using Record = FPSCounterSettings;
    type.Field("captureInTheBackground", &Record::captureInTheBackground)
        .Field("sampleCount", &Record::sampleCount)
        .Field("textureHeight", &Record::textureHeight)
        .Field("plotColor", &Record::plotColor)
        .Field("guidesColor", &Record::guidesColor)
        .Field("bgColor", &Record::bgColor)
        .Field("bgColorAlt", &Record::bgColorAlt)
        .Field("markerColor", &Record::markerColor)
        .Field("initialRectNormalized", &Record::initialRectNormalized)
        .Field("fontSize", &Record::fontSize)
        .Field("opacity", &Record::opacity)
        .Field("textureRefreshInterval", &Record::textureRefreshInterval);
}

void TesterGUIConfigNode::Describe(base::TypeBuilder<TesterGUIConfigNode>& type) {
    using Node = TesterGUIConfigNode;
    // Names the parent type as well, so that the node is known as a ConfigNode. The sections are
    // registered under their member names, which is why the console's is "console" and not
    // "consoleConfiguration".
    type.Base<ConfigNode>()
        .Field("generalConfiguration", &Node::generalConfiguration)
        .Field("launcherConfiguration", &Node::launcherConfiguration)
        .Field("displayConfiguration", &Node::displayConfiguration)
        .Field("console", &Node::console)
        .Field("fpsCounterSettings", &Node::fpsCounterSettings)
        .Field("enabledStatusConfiguration", &Node::enabledStatusConfiguration);
}

bool TesterGUIConfigNode::ShouldShowOnStart() const {
    // Tested before showOnStartup, so that disabling wins when both are set.
    if (generalConfiguration.disableTesterGUI)
        return false;
    // Returns without looking at the preferences, so a stored 0 from a closed GUI does not hold
    // back one configured to show.
    if (generalConfiguration.showOnStartup)
        return true;
    // Asking Has first keeps the GUI hidden on a first run, whatever GetInt gives for an absent
    // key. A stored 1 with rememberStateBetweenSessions on gives true; a stored 0, or a 1 with the
    // flag off, gives false.
    return engine::Preferences::Has(VisibilityPrefsKey) && engine::Preferences::GetInt(VisibilityPrefsKey) == 1 &&
           generalConfiguration.rememberStateBetweenSessions;
}

} // namespace Halvern::TesterGUI::Configuration

namespace Halvern::TesterGUI::Launcher {

// Described here beside the node that holds it, though the record itself belongs to the launcher's
// namespace.
void LauncherConfiguration::Describe(base::TypeBuilder<LauncherConfiguration>& type) {
    type.Field("sequence", &LauncherConfiguration::sequence).Field("cornerSize", &LauncherConfiguration::cornerSize);
}

} // namespace Halvern::TesterGUI::Launcher
