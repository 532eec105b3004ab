#pragma once

#include "base/math/Vec2.h"
#include "sdk/testergui/launcher/ScreenCorner.h"

namespace Halvern::TesterGUI::Launcher {

/// Follows one touch through the screen's corners. Passing through the middle keeps the progress, a corner that is
/// not the next one starts over, and staying in a corner counts it once.
class CornerTracker {
public:
    CornerTracker() = default;
    explicit CornerTracker(LauncherConfiguration configuration);

    /// The inner points of the four corner regions, from the screen's size in pixels.
    void ComputeCorners(float width, float height);
    /// Of a point in pixels from the bottom left.
    ScreenCorner CornerOf(base::Vec2 position) const;
    /// True when this sample completes the sequence; the tracking then starts over.
    bool Track(base::Vec2 position);
    /// A new touch starts from the first corner.
    void Reset();

    int CurrentSequenceIndex() const { return currentSequenceIndex; }
    ScreenCorner NextCorner() const { return nextCorner; }

private:
    LauncherConfiguration configuration;
    base::Vec2 vTopLeft, vBottomLeft, vTopRight, vBottomRight;
    int currentSequenceIndex = 0;
    ScreenCorner nextCorner = ScreenCorner::None;
    ScreenCorner lastCorner = ScreenCorner::None;
};

} // namespace Halvern::TesterGUI::Launcher
