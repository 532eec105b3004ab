/*
 * Registers each settings field with the type builder under a text name, so code that works from
 * the description can reach the values.
 */
#include "sdk/testergui/fps/FPSCounterSettings.h"

#include "base/types/TypeBuilder.h"

namespace Halvern::TesterGUI::Configuration {

void FPSCounterSettings::Describe(base::TypeBuilder<FPSCounterSettings>& type) {
    using Section = FPSCounterSettings;
    // The names are strings of their own, so renaming a member does not rename its entry. A new
    // member stays out of the description until it is added here.
    type.Field("captureInTheBackground", &Section::captureInTheBackground)
        .Field("sampleCount", &Section::sampleCount)
        .Field("textureHeight", &Section::textureHeight)
        .Field("plotColor", &Section::plotColor)
        .Field("guidesColor", &Section::guidesColor)
        .Field("bgColor", &Section::bgColor)
        .Field("bgColorAlt", &Section::bgColorAlt)
        .Field("markerColor", &Section::markerColor)
        .Field("initialRectNormalized", &Section::initialRectNormalized)
        .Field("fontSize", &Section::fontSize)
        .Field("opacity", &Section::opacity)
        .Field("textureRefreshInterval", &Section::textureRefreshInterval);
}

} // namespace Halvern::TesterGUI::Configuration
