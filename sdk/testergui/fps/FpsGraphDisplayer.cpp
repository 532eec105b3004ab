/*
 * Turns buffered frame times into a bar picture and paints it under two lines of statistics.
 * PrepareTexture builds a background of stripes, guides and a grey column; RedrawTexture copies
 * it, adds the bars and writes the result into the texture; OnDrawingPass stretches that texture
 * over the current rectangle. Redrawing is held back by the refresh interval while painting is
 * not, so a pass may show the same picture again. The buffer must have as many slots as the
 * settings' sampleCount.
 */
#include "sdk/testergui/fps/FpsGraphDisplayer.h"

#include "base/Clock.h"
#include "base/text/Numbers.h"
#include "engine/scene/Application.h"

#include <cmath>

namespace Halvern::TesterGUI::FpsCounter {
namespace {

static_assert(sizeof(engine::PackedColor) == 4, "pixels are copied as RGBA bytes");

constexpr engine::PackedColor MidGrey{128, 128, 128, 128};
constexpr int Stripes = 16;
constexpr float LowerGuide = 0.3f;
constexpr float UpperGuide = 0.6f;
constexpr float TextInset = 5;
constexpr int LineGap = 3;

} // namespace

std::string Milliseconds(float seconds) {
    if (seconds == 0)
        return "NaN";
    return base::ToText(std::ceil(seconds * 1000.0f)) + "ms";
}

// For 0.0167 seconds, 10 / 0.0167 is about 598.8, which rounds to 599 and gives 59.9.
std::string FramesPerSecond(float seconds) {
    if (seconds == 0)
        return "NaN";
    // nearbyint rounds halves to even in the default rounding mode.
    return base::ToText(std::nearbyint(10.0f / seconds) / 10.0f) + " FPS";
}

FpsGraphDisplayer::FpsGraphDisplayer(Configuration::FPSCounterSettings& settings, const FrameTimeBuffer& buffer)
    : settings(settings), buffer(buffer) {
    const Configuration::ConfigRect& initial = settings.initialRectNormalized;
    SetFractions(initial.x, initial.x + initial.width, initial.y, initial.y + initial.height);
    PrepareTexture();
}

void FpsGraphDisplayer::SetXStart(float value) {
    xStart = value;
    RecomputeRect();
}

void FpsGraphDisplayer::SetXEnd(float value) {
    xEnd = value;
    RecomputeRect();
}

void FpsGraphDisplayer::SetYStart(float value) {
    yStart = value;
    RecomputeRect();
}

void FpsGraphDisplayer::SetYEnd(float value) {
    yEnd = value;
    RecomputeRect();
}

void FpsGraphDisplayer::SetFractions(float left, float right, float top, float bottom) {
    xStart = left;
    xEnd = right;
    yStart = top;
    yEnd = bottom;
    RecomputeRect();
}

void FpsGraphDisplayer::SetRect(engine::PixelRect rect, bool normalized) {
    if (!normalized) {
        const auto width = float(engine::Application::ScreenWidth());
        const auto height = float(engine::Application::ScreenHeight());
        // Pixels become fractions of the present screen size: an x of 192 on a screen 1920 wide is
        // stored as 0.1.
        rect = {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
    }
    SetFractions(rect.x, rect.x + rect.width, rect.y, rect.y + rect.height);
}

void FpsGraphDisplayer::RecomputeRect() {
    const auto width = float(engine::Application::ScreenWidth());
    const auto height = float(engine::Application::ScreenHeight());
    // The minimum and the absolute difference allow swapped ends: xStart 0.9 and xEnd 0.1 on 1000
    // pixels give x 100 and width 800.
    currentRect = {std::min(xStart, xEnd) * width, std::min(yStart, yEnd) * height, std::abs(xEnd - xStart) * width,
                   std::abs(yEnd - yStart) * height};
}

void FpsGraphDisplayer::SetOpacity(float value) {
    settings.opacity = value;
    // The opacity is baked into the prepared colours, so they have to be made again. The texture
    // on screen follows at the next redraw that the refresh interval lets through.
    PrepareTexture();
}

engine::PackedColor ToPixel(ConfigColor32 color) {
    const auto byte = [](int channel) { return std::uint8_t(std::clamp(channel, 0, 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

engine::PackedColor FpsGraphDisplayer::Faded(ConfigColor32 color) const {
    // Works on a copy, so the configured alpha stays as it was and repeated calls do not fade it
    // further. An opacity of 0.5 turns an alpha of 200 into 100.
    color.a = int(settings.opacity * float(color.a));
    return ToPixel(color);
}

void FpsGraphDisplayer::FillRow(std::vector<engine::PackedColor>& pixels, int row, engine::PackedColor color) const {
    std::fill_n(pixels.begin() + row * settings.sampleCount, settings.sampleCount, color);
}

// Fills upwards from the bottom row. The caller keeps rows within the height; 0 draws nothing.
void FpsGraphDisplayer::FillColumn(std::vector<engine::PackedColor>& pixels, int column, int rows,
                                   engine::PackedColor color) const {
    for (int row = 0; row < rows; ++row)
        pixels[std::size_t(row * settings.sampleCount + column)] = color;
}

void FpsGraphDisplayer::PrepareTexture() {
    const int width = settings.sampleCount;
    const int height = settings.textureHeight;
    if (texture.width != width || texture.height != height)
        texture = engine::Bitmap::Filled(width, height, base::Color::Clear);
    mPixelsBg.assign(std::size_t(width * height), Faded(settings.bgColor));
    mPixels = mPixelsBg;
    // With 100 rows and 0.1 seconds for the full height this is 1000, or one row for each
    // millisecond.
    timeToPixelRatio = float(height) / maxFrameTime;
    plotColor = Faded(settings.plotColor);
    markerColor = Faded(settings.markerColor);

    // The stripes mark every sixteenth of the samples, or every one of fewer than sixteen.
    const int spacing = std::max(width / Stripes, 1);
    for (int column = 0; column < width; column += spacing)
        FillColumn(mPixelsBg, column, height, Faded(settings.bgColorAlt));
    // Painted after the stripes so that it covers them, and the guides in turn cover both. The
    // index needs a width of at least 2.
    FillColumn(mPixelsBg, width - 2, height, MidGrey);
    for (const float guide : {LowerGuide, UpperGuide})
        FillRow(mPixelsBg, int(guide * float(height)), Faded(settings.guidesColor));
}

void FpsGraphDisplayer::RedrawTexture() {
    const auto now = float(base::Clock::RealTime());
    if (now - lastRefresh < settings.textureRefreshInterval)
        return;
    if (mPixelsBg.empty())
        PrepareTexture();
    // Runs once for each redraw, not each frame, so the moving average takes in just the newest
    // sample at every refresh.
    UpdateStats();

    const int width = settings.sampleCount;
    const int height = settings.textureHeight;
    mPixels = mPixelsBg;
    for (int column = 0; column < width; ++column) {
        const float sample = buffer[column];
        // The exact comparison works because the marker is stored as this same constant. Its
        // column leaves the top row free, which tells it from a bar of full height.
        if (sample == FrameTimeBuffer::SpecialMarkerValue) {
            FillColumn(mPixels, column, height - 1, markerColor);
            continue;
        }
        // With 100 rows, 0.020 seconds gives ceil(8.89) + 3 = 12 rows. A sample of 0 gives -11 + 3
        // = -8, which the clamp turns into no bar, and 0.2 seconds gives 192, which is cut to 100
        // so that nothing is written past the top.
        const float bar = std::ceil((sample - minFrameTime) * timeToPixelRatio) + 3;
        FillColumn(mPixels, column, int(std::clamp(bar, 0.0f, float(height))), plotColor);
    }
    // Flips the picture, since the pixels start at the bottom row and the texture at the top one:
    // of 100 rows, row 0 lands in row 99.
    for (int row = 0; row < height; ++row) {
        const auto* from = reinterpret_cast<const std::uint8_t*>(&mPixels[std::size_t(row * width)]);
        std::copy_n(from, width * 4, texture.rgba.begin() + std::ptrdiff_t(height - 1 - row) * width * 4);
    }
    lastRefresh = now;
}

void FpsGraphDisplayer::UpdateStats() {
    const float last = buffer.LastAddedValue();
    // An average of 0 means there is none yet, so the first sample counts in full. After 0.020, a
    // sample of 0.030 gives 0.003 + 0.018 = 0.021.
    averageTime = last * averageWeight + (averageTime == 0 ? last : averageTime) * (1 - averageWeight);
    const auto [smallest, largest] = buffer.GetMinMaxFromRange();
    // The longest frame time is the lowest frame rate, so the largest sample goes under "Low".
    stats[0] = "Low: " + Milliseconds(largest) + "/" + FramesPerSecond(largest) + " High: " + Milliseconds(smallest) +
               "/" + FramesPerSecond(smallest);
    stats[1] = "Current average  " + FramesPerSecond(averageTime) + " last time " + Milliseconds(last) + " ";
}

void FpsGraphDisplayer::OnDrawingPass() {
    engine::ImmediateDrawing::DrawPicture(texture, currentRect, true);
    // Like a label style, the text's colour is made once and does not follow later changes of the opacity.
    if (!labelColor)
        labelColor = base::Color::White.WithAlpha(std::min(settings.opacity * 1.5f, 1.0f));
    for (int i = 0; i < int(stats.size()); ++i) {
        // At font size 12 the two lines start 5 and 20 pixels below the top of the graph.
        const float top = currentRect.y + TextInset + float(i * (settings.fontSize + LineGap));
        engine::ImmediateDrawing::DrawText(
            stats[std::size_t(i)], {currentRect.x + TextInset, top, currentRect.width, float(settings.fontSize + 5)},
            settings.fontSize, *labelColor);
    }
}

// Reads the working pixels, not the flipped texture. Column and row must lie within the graph.
engine::PackedColor FpsGraphDisplayer::PixelAt(int column, int row) const {
    return mPixels[std::size_t(row * settings.sampleCount + column)];
}

} // namespace Halvern::TesterGUI::FpsCounter
