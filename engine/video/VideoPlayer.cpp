/*
 * Plays a video into a texture, paced by the game clock. SetUrl opens a reader and turns updates
 * on; OnUpdate then decodes one picture ahead into `next` and shows it once the clip time reaches
 * it. At the end the player either rewinds or stops and reports it. Stop resets all playback
 * state, and failures go through it too.
 */
#include "engine/video/VideoPlayer.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoReader.h"

namespace engine {
namespace {

// However long a frame took, at most this many pictures are decoded to catch up; the rest are skipped in time.
constexpr int MaxPicturesPerFrame = 8;

} // namespace

VideoPlayer::VideoPlayer() {
    SetUpdating(false);
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string value) {
    Stop();
    url = std::move(value);
    std::string path = url;
    if (path.starts_with("file://"))
        path.erase(0, 7);
    try {
        reader = std::make_unique<VideoReader>(path);
    } catch (const base::FormatError& error) {
        return Fail(error.what());
    }
    next = std::make_unique<Bitmap>();
    SetUpdating(true);
}

void VideoPlayer::Stop() {
    reader.reset();
    next.reset();
    clipTime = 0;
    showUntil = 0;
    // Negative means that no picture has been decoded yet.
    firstSeconds = -1;
    shownThisLoop = 0;
    atEnd = false;
    SetUpdating(false);
}

void VideoPlayer::OnUpdate() {
    if (!reader)
        return SetUpdating(false);
    clipTime += base::Clock::DeltaTime();
    for (int decoded = 0; decoded < MaxPicturesPerFrame;) {
        // Empty pixels mean that no picture is waiting. One that is still early stays in `next`
        // for a later frame.
        if (!atEnd && next->rgba.empty()) {
            if (reader->Next(*next, nextSeconds)) {
                ++decoded;
                if (firstSeconds < 0)
                    firstSeconds = nextSeconds;
                // Times count from the first picture: if that is stamped 0.5, a stamp of 0.7
                // becomes 0.2.
                nextSeconds -= firstSeconds;
            } else {
                atEnd = true;
            }
        }
        if (!next->rgba.empty()) {
            if (nextSeconds > clipTime)
                return;
            showUntil = nextSeconds + reader->FrameSeconds();
            if (targetTexture)
                targetTexture->SetPixels(std::move(*next));
            // Cleared even without a texture to take the pixels, since emptiness is what asks for
            // the next picture.
            next->rgba.clear();
            ++shownThisLoop;
            continue;
        }
        // The last picture keeps its full frame time before the end counts as reached.
        if (clipTime < showUntil)
            return;
        // Without this a looping video with no pictures would rewind forever, as only decoded
        // pictures advance the loop.
        if (shownThisLoop == 0)
            return Fail("The video " + url + " holds no picture that can be decoded.");
        if (!looping) {
            // Stopped before the callback, so that a handler can start another video without
            // having it reset here.
            Stop();
            LoopPointReached();
            return;
        }
        if (!reader->Rewind())
            return Fail("The video " + url + " cannot start again.");
        // The overshoot carries into the next round: at 10.03 with an end of 10.00, it starts at
        // 0.03.
        clipTime = std::max(0.0, clipTime - showUntil);
        showUntil = 0;
        shownThisLoop = 0;
        atEnd = false;
    }
    // Too far behind: drop the time that could not be caught up, so that the video does not race.
    clipTime = std::min(clipTime, nextSeconds);
}

void VideoPlayer::Fail(const std::string& reason) {
    // Stops before reporting, so a handler may call SetUrl again.
    Stop();
    base::LogWarning(reason);
    ErrorReceived(reason);
}

} // namespace engine
