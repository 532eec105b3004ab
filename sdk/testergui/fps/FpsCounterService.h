#pragma once

#include "sdk/testergui/TesterGUIService.h"
#include "sdk/testergui/fps/FpsGraphDisplayer.h"

#include <memory>

namespace Halvern::TesterGUI::FpsCounter {

/// Where the graph goes when it is shown, in fractions of the screen from its top left corner.
struct FpsPosition {
    float xStart = 0.02f;
    float xEnd = 0.98f;
    float yStart = 0.86f;
    float yEnd = 0.95f;
};

/// Measures every frame and, while visible, draws the frame times over the game. The tester GUI's frame-rate
/// operations, and through them the facade's, come here.
class FpsCounterService : public CoreService, public IFpsCounterControl {
public:
    /// Showing puts the graph where the tester parameters "fpsXStart", "fpsXEnd", "fpsYStart" and "fpsYEnd" say.
    void SetVisbile(bool visible) override;
    void Show() { SetVisbile(true); }
    void Hide() { SetVisbile(false); }
    bool IsVisible() const { return isVisible; }
    bool IsMeasuring() const { return isMeasuring; }
    /// Puts a marker column into the graph.
    void PlaceFPSMarker() override;
    /// Empties the samples.
    void Reset();

    /// None before the service starts.
    FpsGraphDisplayer* Displayer() const { return displayer.get(); }
    const FrameTimeBuffer* Samples() const { return samples.get(); }
    /// Its own copy of the configuration's settings.
    Configuration::FPSCounterSettings& Settings() { return settings; }

    /// Without capture in the background, measuring starts when the tester GUI first shows.
    void OnTesterGUIVisibilityChanged(bool visible);
    /// In fractions of the screen from its top left corner, without storing them.
    void SetFPSPosition(float xStart, float xEnd, float yStart, float yEnd) override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void StartMeasuring();
    void StopMeasuring();
    void CaptureSample();
    void RedrawIfVisible();

    Configuration::FPSCounterSettings settings;
    std::unique_ptr<FrameTimeBuffer> samples;
    std::unique_ptr<FpsGraphDisplayer> displayer;
    bool isVisible = false;
    bool isMeasuring = false;
};

} // namespace Halvern::TesterGUI::FpsCounter
