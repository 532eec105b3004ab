#pragma once

#include "base/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Image;
}

namespace standins {

/// Plays the video file of a creative into the picture of a web view, silently, for as long as the picture exists.
using CreativeVideoPlayer = std::function<void(const std::string& file, base::Ref<engine::Image> picture)>;

/// The publisher's web-view plug-in: it draws a downloaded page over the game, above the game's own overlays and
/// also while the game stands still, with its picture, and takes taps on it. It reads the page as AdPage describes,
/// puts the show call's contents in place word for word, and runs none of the page's scripts. Its events arrive on
/// the main thread in a later frame, never inside the call that caused them. A store click only shows a notice.
///
/// A rewarded ad is earned once its page has been on screen for the page's reward-seconds (5 by default) of real
/// time; closed before that, its "hidden" event says "False". The banner sits at the bottom, in the middle.
///
/// What it was sent goes to "webviews". The section "webviews" of the device's settings makes the calls `failing`.
void InstallWebViews();

/// Until one is set, a video creative shows a still in its place.
void SetCreativeVideoPlayer(CreativeVideoPlayer player);

} // namespace standins
