/*
 * Checks the frame time graph on two levels. The first tests feed a FrameTimeBuffer by hand, let
 * an FpsGraphDisplayer draw it and compare pixels and texts. The later ones run FpsCounterService
 * inside a program, where stepped frames supply the samples and the drawn items show the result.
 * Configuration is shipped and preferences are stored before the service is fetched. Measuring and
 * showing are separate states: hiding the graph does not stop the sampling.
 */
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/ImmediateDrawing.h"
#include "sdk/testergui/ITesterGUIService.h"
#include "sdk/testergui/TesterGUITypes.h"
#include "sdk/testergui/fps/FpsCounterService.h"
#include "tests/sdk/core/SdkProgram.h"

namespace Halvern::TesterGUI::FpsCounter {
namespace {

using Configuration::FPSCounterSettings;

/// The graph as the screen shows it, one character a pixel.
std::vector<std::string> Picture(const engine::Bitmap& texture, const FPSCounterSettings& settings) {
    using Pixel = engine::PackedColor;
    // The first entry with the same colour wins, so the colours must differ for the picture to be
    // readable. A pixel of another colour becomes '?' and shows up in the comparison.
    const std::pair<Pixel, char> legend[] = {{ToPixel(settings.bgColor), '.'},   {ToPixel(settings.bgColorAlt), ':'},
                                             {{128, 128, 128, 128}, 'g'},        {ToPixel(settings.guidesColor), '='},
                                             {ToPixel(settings.plotColor), '#'}, {ToPixel(settings.markerColor), 'M'}};
    std::vector<std::string> rows;
    // Row 0 of the texture's bytes is the top of the graph, while PixelAt counts y from the
    // bottom.
    for (int y = 0; y < texture.height; ++y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < texture.width; ++x) {
            const std::uint8_t* p = &texture.rgba[std::size_t((y * texture.width + x) * 4)];
            const Pixel pixel{p[0], p[1], p[2], p[3]};
            const auto found = std::ranges::find(legend, pixel, &std::pair<Pixel, char>::first);
            row += found == std::end(legend) ? '?' : found->second;
        }
    }
    return rows;
}

struct FpsCounter : testing::Test {
    void Redraw(FpsGraphDisplayer& displayer) {
        program.StepSeconds(0.2);
        displayer.RedrawTexture();
    }

    // The tester GUI's types have to be registered before a test asks Core for one of its
    // services.
    test::SdkProgram program{[](const ModuleTypes&) { RegisterTesterGUITypes(); }};
};

TEST_F(FpsCounter, DrawsOneBarAFrameFromTheLeftOverStripesAndGuides) {
    FPSCounterSettings settings;
    settings.sampleCount = 32;
    settings.textureHeight = 10;
    settings.opacity = 1;
    FrameTimeBuffer samples(settings.sampleCount);
    // The displayer is built on the still empty buffer and later draws what is added to it, so it
    // works on this very buffer. Declaring the buffer first lets it outlive the displayer.
    FpsGraphDisplayer displayer(settings, samples);
    // These fill columns 0 to 4 in order. In the picture below 1/60 s reaches 4 rows, 0.05 s 7,
    // 0.2 s all 10, the marker 9 and 1/30 s 6.
    for (const float sample : {1 / 60.0f, 0.05f, 0.2f, FrameTimeBuffer::SpecialMarkerValue, 1 / 30.0f})
        samples.Add(sample);
    Redraw(displayer);

    // At this height a frame of no time, which an empty slot holds, still reaches two rows.
    // clang-format off
    const std::vector<std::string> expected{
        ":.#.:.:.:.:.:.:.:.:.:.:.:.:.:.g.",
        ":.#M:.:.:.:.:.:.:.:.:.:.:.:.:.g.",
        ":.#M:.:.:.:.:.:.:.:.:.:.:.:.:.g.",
        "=##M============================",
        ":##M#.:.:.:.:.:.:.:.:.:.:.:.:.g.",
        ":##M#.:.:.:.:.:.:.:.:.:.:.:.:.g.",
        "###M#===========================",
        "###M#.:.:.:.:.:.:.:.:.:.:.:.:.g.",
        "###M############################",
        "###M############################",
    };
    // clang-format on
    EXPECT_EQ(Picture(displayer.Texture(), settings), expected);
    // Low is the longest frame and High the shortest, and the marker counts as neither.
    // Milliseconds round up: 16.7 shows as 17, and 33.3 as 34.
    EXPECT_EQ(displayer.Stats()[0], "Low: 200ms/5 FPS High: 17ms/60 FPS");
    EXPECT_EQ(displayer.Stats()[1], "Current average  30 FPS last time 34ms ");

    // Once full, the newest sample is in the right-most column.
    for (int i = 0; i < 40; ++i)
        samples.Add(i == 39 ? FrameTimeBuffer::SpecialMarkerValue : 1 / 60.0f);
    Redraw(displayer);
    // The marker is 9 rows high, so y = 8 is its top row.
    EXPECT_EQ(displayer.PixelAt(31, 8), ToPixel(settings.markerColor));
    // A bar of 1/60 s covers y = 0 to 3. Above it, at y = 4, the grey grid column shows again.
    EXPECT_EQ(displayer.PixelAt(30, 3), ToPixel(settings.plotColor));
    EXPECT_EQ(displayer.PixelAt(30, 4), (engine::PackedColor{128, 128, 128, 128}));
}

TEST_F(FpsCounter, BarsOfTheDefaultGraphReachTheirRows) {
    FPSCounterSettings settings;
    FrameTimeBuffer samples(settings.sampleCount);
    FpsGraphDisplayer displayer(settings, samples);
    // Once a frame is long enough the bar is cut off at the full 40 rows, and a very short one may
    // get no row at all.
    const struct {
        float seconds;
        int rows;
    } cases[] = {{1 / 60.0f, 6}, {1 / 30.0f, 12}, {0.1f, 39}, {0.1012f, 40}, {0.005f, 1}, {0.001f, 0}};
    for (const auto& c : cases)
        samples.Add(c.seconds);
    Redraw(displayer);
    // An alpha of 153 is 0.6 * 255, the opacity that the default settings give.
    const engine::PackedColor bar{0, 255, 0, 153};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        int rows = 0;
        // Counts upwards from the bottom until the colour changes. Case i is in column i because
        // the buffer started empty, and the height limit keeps a full bar from running out of the
        // picture.
        while (rows < settings.textureHeight && displayer.PixelAt(i, rows) == bar)
            ++rows;
        EXPECT_EQ(rows, cases[i].rows) << cases[i].seconds << " s";
    }
    displayer.SetOpacity(1);
    Redraw(displayer);
    // The new opacity reaches the bars when they are redrawn; the background above an empty slot,
    // at (100, 30), keeps its old alpha.
    EXPECT_EQ(displayer.PixelAt(0, 0)[3], 255);
    EXPECT_EQ(displayer.PixelAt(100, 30)[3], 153);
}

TEST(FpsCounterText, WorksInSinglePrecisionAndRoundsHalvesToEven) {
    const struct {
        float seconds;
        const char* milliseconds;
        const char* fps;
    } cases[] = {
        {0.016f, "16ms", "62.5 FPS"}, {1 / 60.0f, "17ms", "60 FPS"}, {0.0167f, "17ms", "59.9 FPS"},
        {0.16f, "160ms", "6.2 FPS"},  {0.8f, "800ms", "1.2 FPS"},    {0, "NaN", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Milliseconds(c.seconds), c.milliseconds) << c.seconds;
        EXPECT_EQ(FramesPerSecond(c.seconds), c.fps) << c.seconds;
    }
}

TEST_F(FpsCounter, ShowsAtTheStoredPlaceOverEveryFrameUntilHidden) {
    // Only the start of x and the end of y are stored; the other two edges stay at their defaults.
    engine::Preferences::SetString("TesterGuiPrefs_fpsXStart", "0.5");
    engine::Preferences::SetString("TesterGuiPrefs_fpsYEnd", "0.1");
    const auto service = Core::GetService<FpsCounterService>();
    program.StepSeconds(1);
    EXPECT_TRUE(service->IsMeasuring());
    // One second at 60 frames gives 60 samples, although nothing is being drawn yet.
    EXPECT_EQ(service->Samples()->Count(), 60);
    EXPECT_TRUE(engine::ImmediateDrawing::Items().empty());

    service->Show();
    // A second Show must not draw the graph twice: there are still three items, the picture and
    // two lines of text.
    service->Show();
    program.StepSeconds(0.5);
    const auto& items = engine::ImmediateDrawing::Items();
    // An assertion that ends the test, because the checks below index into the list.
    ASSERT_EQ(items.size(), 3);
    const auto width = float(engine::Application::ScreenWidth());
    const auto height = float(engine::Application::ScreenHeight());
    // The stored end of y lies above the default start, which is then the bottom edge.
    const engine::PixelRect expected{0.5f * width, 0.1f * height, 0.48f * width, 0.76f * height};
    // The rectangle runs from 0.5 to 0.98 of the width and from 0.1 to 0.86 of the height. As the
    // stored end of 0.1 is less than the start of 0.86, the two change places and the height stays
    // positive.
    EXPECT_FLOAT_EQ(items[0].rect.x, expected.x);
    EXPECT_FLOAT_EQ(items[0].rect.y, expected.y);
    EXPECT_FLOAT_EQ(items[0].rect.width, expected.width);
    EXPECT_FLOAT_EQ(items[0].rect.height, expected.height);
    EXPECT_EQ(items[0].picture.width, 240);
    EXPECT_EQ(items[0].picture.height, 40);
    EXPECT_EQ(items[1].text, "Low: 17ms/60 FPS High: 17ms/60 FPS");
    EXPECT_EQ(items[2].text, "Current average  60 FPS last time 17ms ");
    EXPECT_FLOAT_EQ(items[2].rect.y, expected.y + 5 + 23);

    service->Hide();
    program.Step();
    EXPECT_TRUE(engine::ImmediateDrawing::Items().empty());
    EXPECT_TRUE(service->IsMeasuring());
}

TEST_F(FpsCounter, MeasuresOnlyOnceShownWhenNotToldToMeasureInTheBackground) {
    program.Ship(R"({"TesterGUIConfigNode": {"fpsCounterSettings": {"captureInTheBackground": false}}})");
    const auto service = Core::GetService<FpsCounterService>();
    program.StepSeconds(1);
    EXPECT_FALSE(service->IsMeasuring());
    EXPECT_EQ(service->Samples()->Count(), 0);
    // Opening the tester GUI starts it; closing it again does not stop it.
    const auto gui = Core::GetService<ITesterGUIService>();
    gui->Show();
    EXPECT_TRUE(service->IsMeasuring());
    gui->Hide();
    EXPECT_TRUE(service->IsMeasuring());
    program.StepSeconds(1);
    // Only the second since the GUI was opened is counted, not the one before it.
    EXPECT_EQ(service->Samples()->Count(), 60);
    service->Show();
    program.StepSeconds(1);
    // Showing the graph neither clears the buffer nor starts a second measurement: 60 more frames
    // make 120, not 180.
    EXPECT_EQ(service->Samples()->Count(), 120);
}

// Too many of them would overflow the count of pixels, or take all the memory there is.
TEST_F(FpsCounter, TooFewOrTooManySamplesOrRowsStillMakeAGraph) {
    // The width is held to 2 to 4096 and the height to 1 to 1024, each on its own: 100,000 by 30
    // becomes 4096 by 30.
    const struct {
        int sampleCount, textureHeight, width, height;
    } cases[] = {{15, 40, 15, 40},        {2, 3, 2, 3},
                 {1, 40, 2, 40},          {0, 0, 2, 1},
                 {-5, -5, 2, 1},          {65536, 65536, 4096, 1024},
                 {100'000, 30, 4096, 30}, {4096, 1024, 4096, 1024}};
    for (const auto& c : cases) {
        // Doubled braces are format's escape for single ones in the JSON. Full opacity lets the
        // bar's pixel equal plotColor further down.
        program.Ship(fmt::format(R"({{"TesterGUIConfigNode": {{"fpsCounterSettings": {{"sampleCount": {},
                                     "textureHeight": {}, "opacity": 1}}}}}})",
                                 c.sampleCount, c.textureHeight));
        // The restart makes the next fetch build a service from the configuration just shipped,
        // and not reuse the one from the case before.
        program.Restart();
        const auto service = Core::GetService<FpsCounterService>();
        service->Show();
        program.StepSeconds(0.5);
        // One report covers a graph that is too large both ways, and values that are too small are
        // raised without a report.
        EXPECT_EQ(program.TakeErrors("is too large; it keeps to 4096 by 1024"), c.sampleCount > 4096 ? 1 : 0);
        const auto& items = engine::ImmediateDrawing::Items();
        ASSERT_FALSE(items.empty()) << c.sampleCount;
        EXPECT_EQ(items[0].picture.width, c.width) << c.sampleCount;
        EXPECT_EQ(items[0].picture.height, c.height) << c.sampleCount;
        // Half a second of frames reaches the newest column of a small graph only.
        if (c.width <= 15) {
            // Thirty frames are at least twice the width here, so the newest column holds a real
            // bar, seen at its bottom row.
            EXPECT_EQ(service->Displayer()->PixelAt(c.width - 1, 0), ToPixel(service->Settings().plotColor))
                << c.sampleCount;
        }
    }
}

} // namespace
} // namespace Halvern::TesterGUI::FpsCounter
