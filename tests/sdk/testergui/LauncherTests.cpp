/*
 * Feeds touch positions to a CornerTracker and checks which corner each one falls in and how far
 * the opening gesture has come. ComputeCorners fixes the corner areas for a screen size, Track
 * takes one sample at a time and returns true when the sequence is complete, and Reset drops the
 * progress.
 */
#include "sdk/testergui/launcher/CornerTracker.h"

#include <gtest/gtest.h>

namespace Halvern::TesterGUI::Launcher {
namespace {

using enum ScreenCorner;

// On a portrait screen of 1000 x 2000 pixels with corners of a fifth.
constexpr base::Vec2 At(ScreenCorner corner) {
    // Each point lies well inside its corner, with y growing upwards; None gives the centre of the
    // screen, which belongs to no corner.
    switch (corner) {
    case TopLeft:
        return {100, 1900};
    case TopRight:
        return {900, 1900};
    case BottomLeft:
        return {100, 100};
    case BottomRight:
        return {900, 100};
    default:
        return {500, 1000};
    }
}

CornerTracker Portrait() {
    CornerTracker tracker(LauncherConfiguration{});
    // The corner areas depend on the screen size, so this comes before any sample.
    tracker.ComputeCorners(1000, 2000);
    return tracker;
}

TEST(CornerGesture, CornersAreTheOuterFifthsOfTheScreen) {
    const CornerTracker tracker = Portrait();
    // A fifth is 200 pixels across and 400 up. The edge belongs to the corner: (200, 1600) is
    // still top left, (201, 1600) is not, and (900, 401) is one pixel above the bottom right.
    const struct {
        base::Vec2 at;
        ScreenCorner corner;
    } cases[] = {
        {{150, 1900}, TopLeft}, {{500, 1900}, None},      {{200, 1600}, TopLeft},  {{201, 1600}, None},
        {{0, 0}, BottomLeft},   {{1000, 0}, BottomRight}, {{800, 1999}, TopRight}, {{900, 401}, None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tracker.CornerOf(c.at), c.corner) << c.at.x << ", " << c.at.y;
}

TEST(CornerGesture, OnlyTheWholeSequenceInOneTouchOpens) {
    // The default sequence: top left, top right, bottom right, bottom left, top left.
    const struct {
        const char* what;
        std::vector<ScreenCorner> samples;
        bool opens;
        int progress; ///< Corners matched after the last sample.
    } cases[] = {
        {"the sequence", {TopLeft, TopRight, BottomRight, BottomLeft, TopLeft}, true, 0},
        {"through the middle", {TopLeft, None, TopRight, None, BottomRight, None, BottomLeft, None, TopLeft}, true, 0},
        {"staying in a corner counts it once", {TopLeft, TopLeft, TopLeft, TopRight}, false, 2},
        {"a wrong corner starts over", {TopLeft, TopRight, BottomLeft}, false, 0},
        {"after a reset the first corner counts at once", {TopLeft, BottomLeft, TopLeft}, false, 1},
        {"a wrong corner that opens the sequence counts on its next sample",
         {TopLeft, TopRight, TopLeft, TopLeft},
         false,
         1},
        {"halfway", {TopLeft, TopRight, BottomRight}, false, 3},
        {"the last corner twice in a row is one visit",
         {TopLeft, TopRight, BottomRight, BottomLeft, BottomLeft},
         false,
         4},
    };
    for (const auto& c : cases) {
        // A tracker carries its progress from sample to sample, so each case needs a new one.
        CornerTracker tracker = Portrait();
        bool opened = false;
        // Track stands left of the || so that it still gets the samples that follow an opening.
        for (const ScreenCorner sample : c.samples)
            opened = tracker.Track(At(sample)) || opened;
        EXPECT_EQ(opened, c.opens) << c.what;
        EXPECT_EQ(tracker.CurrentSequenceIndex(), c.progress) << c.what;
    }
}

TEST(CornerGesture, ANewTouchStartsFromTheFirstCorner) {
    CornerTracker tracker = Portrait();
    for (const ScreenCorner corner : {TopLeft, TopRight, BottomRight})
        tracker.Track(At(corner));
    // Three corners are matched by now, so the next two samples would complete the sequence. After
    // the reset bottom left is a wrong start and top left counts as the first corner.
    tracker.Reset();
    EXPECT_FALSE(tracker.Track(At(BottomLeft)));
    EXPECT_FALSE(tracker.Track(At(TopLeft)));
    EXPECT_EQ(tracker.CurrentSequenceIndex(), 1);
    EXPECT_EQ(tracker.NextCorner(), TopRight);
}

} // namespace
} // namespace Halvern::TesterGUI::Launcher
