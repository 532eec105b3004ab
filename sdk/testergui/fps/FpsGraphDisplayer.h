#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/PackedColor.h"
#include "engine/ui/ImmediateDrawing.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"
#include "sdk/testergui/fps/FrameTimeBuffer.h"

#include <array>
#include <optional>

namespace Halvern::TesterGUI::FpsCounter {

using Configuration::ConfigColor32;

/// The channels as bytes, those out of range clamped.
engine::PackedColor ToPixel(ConfigColor32 color);

/// Draws the frame times as a bar graph, one column a frame, with two lines of statistics over it. The graph is a
/// small picture with its row 0 at the bottom, stretched over a rectangle of the screen without smoothing.
class FpsGraphDisplayer : public base::Tracked {
public:
    /// Both must outlive it.
    FpsGraphDisplayer(Configuration::FPSCounterSettings& settings, const FrameTimeBuffer& buffer);

    // The rectangle in fractions of the screen from its top left corner; a start may lie beyond its end.

    float XStart() const { return xStart; }
    float XEnd() const { return xEnd; }
    float YStart() const { return yStart; }
    float YEnd() const { return yEnd; }
    void SetXStart(float value);
    void SetXEnd(float value);
    void SetYStart(float value);
    void SetYEnd(float value);
    /// All four at once.
    void SetFractions(float left, float right, float top, float bottom);
    /// In pixels unless normalised.
    void SetRect(engine::PixelRect rect, bool normalized);
    /// In pixels, as of the last change of the fractions.
    engine::PixelRect CurrentRect() const { return currentRect; }

    float Opacity() const { return settings.opacity; }
    /// Redraws the background at once.
    void SetOpacity(float value);

    /// Makes the background again, from the settings.
    void PrepareTexture();
    /// Draws the samples over the background, unless it did so less than the refresh interval ago.
    void RedrawTexture();
    /// Draws the graph and its statistics; a handler of the immediate drawing pass.
    void OnDrawingPass();

    /// The graph as the screen shows it: top row first.
    const engine::Bitmap& Texture() const { return texture; }
    /// Counted from the bottom row.
    engine::PackedColor PixelAt(int column, int row) const;
    const std::array<std::string, 2>& Stats() const { return stats; }

private:
    void RecomputeRect();
    void UpdateStats();
    engine::PackedColor Faded(ConfigColor32 color) const;
    void FillRow(std::vector<engine::PackedColor>& pixels, int row, engine::PackedColor color) const;
    void FillColumn(std::vector<engine::PackedColor>& pixels, int column, int rows, engine::PackedColor color) const;

    Configuration::FPSCounterSettings& settings;
    const FrameTimeBuffer& buffer;
    engine::Bitmap texture;
    std::vector<engine::PackedColor> mPixelsBg; ///< Rows from the bottom.
    std::vector<engine::PackedColor> mPixels;
    float lastRefresh = 0;
    float timeToPixelRatio = 1; ///< Pixels per second of frame time.
    engine::PixelRect currentRect;
    float xStart = 0;
    float xEnd = 1;
    float yStart = 0;
    float yEnd = 1;
    engine::PackedColor plotColor;
    engine::PackedColor markerColor;
    float averageTime = 0;
    float averageWeight = 0.1f;     ///< Of the newest sample.
    float maxFrameTime = 0.1f;      ///< Seconds that fill the graph's height.
    float minFrameTime = 1 / 90.0f; ///< Seconds at the foot of the bars.
    std::array<std::string, 2> stats;
    std::optional<base::Color> labelColor;
};

/// "17ms": whole milliseconds, rounded up; "NaN" for 0.
std::string Milliseconds(float seconds);
/// "59.9 FPS": frames a second to one decimal, halves to even; "NaN" for 0.
std::string FramesPerSecond(float seconds);

} // namespace Halvern::TesterGUI::FpsCounter
