/*
 * Samples the frame time on the host's frame event into a buffer, and has a displayer turn that
 * buffer into a picture and paint it in the immediate drawing pass. Initialisation clamps the
 * settings, then builds the buffer, then the displayer, which keeps references to both. Measuring
 * and showing are separate states: showing the graph starts measuring, but hiding it leaves
 * measuring on until the service is deinitialised.
 */
#include "sdk/testergui/fps/FpsCounterService.h"

#include "base/Clock.h"
#include "sdk/core/Core.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/testergui/configuration/PrefsParam.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"

namespace Halvern::TesterGUI::FpsCounter {
namespace {

constexpr int MostSamples = 4096;
constexpr int MostRows = 1024;

// The same parameters as the panel's position sliders, with defaults of their own: the bottom of the screen.
FpsPosition ReadStoredPosition() {
    const FpsPosition defaults;
    using Configuration::FloatParam;
    return {FloatParam("fpsXStart", defaults.xStart).Value(), FloatParam("fpsXEnd", defaults.xEnd).Value(),
            FloatParam("fpsYStart", defaults.yStart).Value(), FloatParam("fpsYEnd", defaults.yEnd).Value()};
}

} // namespace

void FpsCounterService::OnInitialize() {
    using Configuration::TesterGUIConfigNode;
    settings = Core::Config()->GetConfigNode<TesterGUIConfigNode>(TesterGUIConfigNode::ConfigKey)->fpsCounterSettings;
    // The graph needs a column besides the grey one before the newest, and a row. It is a picture that is drawn again
    // at every refresh, so it is kept within a screen's size whatever the configuration says.
    if (settings.sampleCount > MostSamples || settings.textureHeight > MostRows) {
        Log::ErrorFormat("[FpsCounter] A graph of {0} samples and {1} rows is too large; it keeps to {2} by {3}.",
                         settings.sampleCount, settings.textureHeight, MostSamples, MostRows);
    }
    // The clamping comes before the buffer and the displayer are built, because both take their
    // size from these values. A configured 0 becomes 2 samples, and 10000 becomes 4096.
    settings.sampleCount = std::clamp(settings.sampleCount, 2, MostSamples);
    settings.textureHeight = std::clamp(settings.textureHeight, 1, MostRows);
    samples = std::make_unique<FrameTimeBuffer>(settings.sampleCount);
    displayer = std::make_unique<FpsGraphDisplayer>(settings, *samples);
    // Without background capture, measuring waits for the tester GUI or the graph itself to be
    // shown.
    if (settings.captureInTheBackground)
        StartMeasuring();
    else if (const auto gui = Core::GetService<ITesterGUIService>())
        gui->OnVisibilityChanged() += {this, &FpsCounterService::OnTesterGUIVisibilityChanged};
}

void FpsCounterService::OnDeinitialize() {
    if (const auto gui = Core::GetService<ITesterGUIService>())
        gui->OnVisibilityChanged() -= {this, &FpsCounterService::OnTesterGUIVisibilityChanged};
    SetVisbile(false);
    StopMeasuring();
}

void FpsCounterService::StartMeasuring() {
    const auto host = Core::GetService<Engine::IFrameHostService>();
    // The flag keeps the two handlers from being subscribed again. Without a host it stays false,
    // so a later call tries once more.
    if (isMeasuring || !host)
        return;
    isMeasuring = true;
    // Capturing is subscribed ahead of redrawing: with handlers run in that order, a redraw
    // includes the frame just measured.
    host->Frame += {this, &FpsCounterService::CaptureSample};
    host->Frame += {this, &FpsCounterService::RedrawIfVisible};
}

void FpsCounterService::StopMeasuring() {
    // The flag is cleared even if the host is already gone, and a second call does nothing.
    if (!std::exchange(isMeasuring, false))
        return;
    if (const auto host = Core::GetService<Engine::IFrameHostService>()) {
        host->Frame -= {this, &FpsCounterService::CaptureSample};
        host->Frame -= {this, &FpsCounterService::RedrawIfVisible};
    }
}

void FpsCounterService::CaptureSample() {
    samples->Add(base::Clock::UnscaledDeltaTime());
}

void FpsCounterService::RedrawIfVisible() {
    if (isVisible)
        displayer->RedrawTexture();
}

void FpsCounterService::SetVisbile(bool visible) {
    // A request made before initialisation is dropped, not remembered. Ignoring an unchanged state
    // keeps the drawing handler subscribed once.
    if (isVisible == visible || !displayer)
        return;
    if (visible) {
        // Read at each showing, so a position given to SetFPSPosition lasts only until the graph
        // is next shown.
        const FpsPosition position = ReadStoredPosition();
        displayer->SetFractions(position.xStart, position.xEnd, position.yStart, position.yEnd);
    }
    isVisible = visible;
    if (visible) {
        engine::ImmediateDrawing::Pass() += {displayer.get(), &FpsGraphDisplayer::OnDrawingPass};
        StartMeasuring();
    } else {
        engine::ImmediateDrawing::Pass() -= {displayer.get(), &FpsGraphDisplayer::OnDrawingPass};
    }
}

void FpsCounterService::OnTesterGUIVisibilityChanged(bool visible) {
    // Hiding the GUI has no effect here, so measuring outlasts it.
    if (visible)
        StartMeasuring();
}

void FpsCounterService::PlaceFPSMarker() {
    // The marker takes a slot of its own among the frame times.
    if (samples)
        samples->Add(FrameTimeBuffer::SpecialMarkerValue);
}

void FpsCounterService::Reset() {
    if (samples)
        samples->Clear();
}

void FpsCounterService::SetFPSPosition(float xStart, float xEnd, float yStart, float yEnd) {
    if (displayer)
        displayer->SetFractions(xStart, xEnd, yStart, yEnd);
}

} // namespace Halvern::TesterGUI::FpsCounter
