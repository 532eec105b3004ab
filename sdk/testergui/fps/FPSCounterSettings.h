#pragma once

#include "sdk/testergui/config/ConfigValues.h"

namespace Halvern::TesterGUI::Configuration {

/// The frame-rate counter's section of the tester GUI's configuration.
struct FPSCounterSettings {
    static void Describe(base::TypeBuilder<FPSCounterSettings>& type);

    bool captureInTheBackground = true; ///< Measure from the start, whether or not the graph shows.
    int sampleCount = 240;              ///< Frames kept, and the graph's width in pixels.
    int textureHeight = 40;             ///< The graph's height in pixels.
    Rgba32 plotColor{0, 255, 0, 255};
    Rgba32 guidesColor{51, 178, 178, 128};
    Rgba32 bgColor{31, 102, 76, 153};
    Rgba32 bgColorAlt{102, 128, 128, 153}; ///< The vertical stripes.
    Rgba32 markerColor{230, 51, 51, 255};
    NormalizedRect initialRectNormalized{0.01f, 0.01f, 0.98f, 0.2f}; ///< Until the counter is first shown.
    int fontSize = 20;                                               ///< Of the statistics, in pixels.
    float opacity = 0.6f;                ///< Scales the alpha of the colours and of the text.
    float textureRefreshInterval = 0.1f; ///< Least real seconds between two redraws of the graph.
};

} // namespace Halvern::TesterGUI::Configuration
