/*
 * Registers the console section and its colour rows with the type builder and fills the section's
 * default filters. The constructor sets only the two lists; the numbers and the switch keep the
 * defaults given at their members.
 */
#include "sdk/testergui/console/ConsoleConfiguration.h"

#include "base/types/TypeBuilder.h"

namespace Halvern::TesterGUI::Configuration {
namespace {

// Shared by both default lists, so that the colour row and the predefined filter look for the same
// text.
constexpr char ProductName[] = "Supermarket";

} // namespace

void ColorFilterConfiguration::Describe(base::TypeBuilder<ColorFilterConfiguration>& type) {
    using Row = ColorFilterConfiguration;
    type.Field("filterString", &Row::filterString).Field("color", &Row::color).Field("enabled", &Row::enabled);
}

// The last value of each row is its enabled flag: all five start switched off, although a row made
// without values starts switched on.
ConsoleConfiguration::ConsoleConfiguration()
    : colorFilters{{"OrbkitSelector", {0.2f, 0.7f, 0.2f, 1}, false},
                   {"Advertisements", {0.6f, 0.4f, 0.8f, 1}, false},
                   {ProductName, {0.8f, 0.2f, 0.7f, 1}, false},
                   {"CrossPromotion", {0.6f, 0.4f, 0.4f, 1}, false},
                   {"the", {0.6f, 0.7f, 0.4f, 1}, false}},
      predefinedFilters{"OrbkitSelector", "Advertisements", "CrossPromotion", ProductName, "error"} {}

void ConsoleConfiguration::Describe(base::TypeBuilder<ConsoleConfiguration>& type) {
    using Section = ConsoleConfiguration;
    type.Field("showConsole", &Section::showConsole)
        .Field("bufferLength", &Section::bufferLength)
        .Field("bufferRemoveChunk", &Section::bufferRemoveChunk)
        .Field("maxMessageLen", &Section::maxMessageLen)
        .Field("colorFilters", &Section::colorFilters)
        .Field("predefinedFilters", &Section::predefinedFilters);
}

} // namespace Halvern::TesterGUI::Configuration
