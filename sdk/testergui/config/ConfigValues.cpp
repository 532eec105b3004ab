/*
 * Registers the channels of both colour types and the position and size of the screen rectangle
 * with the type builder, each under its member's own name, which is the name the configuration
 * uses for that value.
 */
#include "sdk/testergui/config/ConfigValues.h"

#include "base/types/TypeBuilder.h"

namespace Halvern::TesterGUI::Configuration {

void RgbaColor::Describe(base::TypeBuilder<RgbaColor>& type) {
    type.Field("r", &RgbaColor::r).Field("g", &RgbaColor::g).Field("b", &RgbaColor::b).Field("a", &RgbaColor::a);
}

void Rgba32::Describe(base::TypeBuilder<Rgba32>& type) {
    type.Field("r", &Rgba32::r).Field("g", &Rgba32::g).Field("b", &Rgba32::b).Field("a", &Rgba32::a);
}

void NormalizedRect::Describe(base::TypeBuilder<NormalizedRect>& type) {
    type.Field("x", &NormalizedRect::x)
        .Field("y", &NormalizedRect::y)
        .Field("width", &NormalizedRect::width)
        .Field("height", &NormalizedRect::height);
}

} // namespace Halvern::TesterGUI::Configuration
