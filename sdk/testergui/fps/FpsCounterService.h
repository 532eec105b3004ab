#pragma once

#include "sdk/core/services/CoreService.h"
#include "sdk/testergui/fps/FpsGraphDisplayer.h"

#include <functional>
#include <memory>

namespace Halvern::TesterGUI::FpsCounter {

/// Where the graph goes when it is shown, in fractions of the screen from its top left corner.
struct FpsPosition {
    float xStart = 0.02f;
    float xEnd = 0.98f;
    float yStart = 0.86f;
    float yEnd = 0.95f;
};

/// Measures every frame and, while visible, draws the frame times over the game.
class FpsCounterService : public CoreService {
public:
    /// The stored position, read at every showing. Without one, the stored values under the tester GUI's keys.
    std::function<FpsPosition()> storedPosition;

    void SetVisbile(bool visible);
    void Show() { SetVisbile(true); }
    void Hide() { SetVisbile(false); }
    bool IsVisible() const { return isVisible; }
    bool IsMeasuring() const { return isMeasuring; }
    /// Puts a marker column into the graph.
    void PlaceFPSMarker();
    /// Empties the samples.
    void Reset();

    /// None before the service starts.
    FpsGraphDisplayer* Displayer() const { return displayer.get(); }
    const FrameTimeBuffer* Samples() const { return samples.get(); }
    /// Its own copy of the configuration's settings.
    Configuration::FPSCounterSettings& Settings() { return settings; }

    /// Without capture in the background, measuring starts when the tester GUI first shows.
    void OnTesterGUIVisibilityChanged(bool visible);
    /// In fractions of the screen, without storing them.
    void SetFPSPosition(float xStart, float xEnd, float yStart, float yEnd);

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
