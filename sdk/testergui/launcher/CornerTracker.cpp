/*
 * Recognises a configured sequence of corners in the successive positions of a touch.
 * ComputeCorners has to run before Track, which sorts each position into a region by those points
 * and moves an index through the sequence.
 */
#include "sdk/testergui/launcher/CornerTracker.h"

namespace Halvern::TesterGUI::Launcher {

CornerTracker::CornerTracker(LauncherConfiguration configuration) : configuration(std::move(configuration)) {
    Reset();
}

void CornerTracker::ComputeCorners(float width, float height) {
    const float c = configuration.cornerSize;
    // With c = 0.1 on 1000 by 500 pixels, the top left region is x up to 100 and y from 450.
    vTopLeft = {c * width, (1 - c) * height};
    vBottomLeft = {c * width, c * height};
    vTopRight = {(1 - c) * width, (1 - c) * height};
    vBottomRight = {(1 - c) * width, c * height};
}

ScreenCorner CornerTracker::CornerOf(base::Vec2 p) const {
    if (p.x <= vTopLeft.x && p.y >= vTopLeft.y)
        return ScreenCorner::TopLeft;
    if (p.x <= vBottomLeft.x && p.y <= vBottomLeft.y)
        return ScreenCorner::BottomLeft;
    if (p.x >= vTopRight.x && p.y >= vTopRight.y)
        return ScreenCorner::TopRight;
    if (p.x >= vBottomRight.x && p.y <= vBottomRight.y)
        return ScreenCorner::BottomRight;
    return ScreenCorner::None;
}

bool CornerTracker::Track(base::Vec2 position) {
    const ScreenCorner corner = CornerOf(position);
    const int length = int(configuration.sequence.size());
    // A corner listed twice in a row needs a pass through the middle, which sets lastCorner to
    // None.
    if (length == 0 || currentSequenceIndex >= length || corner == lastCorner)
        return false;
    lastCorner = corner;
    if (corner == nextCorner) {
        ++currentSequenceIndex;
        if (currentSequenceIndex < length) {
            nextCorner = configuration.sequence[std::size_t(currentSequenceIndex)];
            return false;
        }
        Reset();
        return true;
    }
    // Reset also forgets the corner just entered. If that is the sequence's first, the next sample
    // in it counts as step one.
    if (corner != ScreenCorner::None)
        Reset();
    return false;
}

void CornerTracker::Reset() {
    currentSequenceIndex = 0;
    nextCorner = configuration.sequence.empty() ? ScreenCorner::None : configuration.sequence.front();
    lastCorner = ScreenCorner::None;
}

} // namespace Halvern::TesterGUI::Launcher
