#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Texture;
class VideoReader;

/// Plays a video file into a texture, silently, on game time. Add it to the object that shows the video and remove it
/// when done; the texture keeps the last picture.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    const std::shared_ptr<Texture>& TargetTexture() const { return targetTexture; }
    /// Each picture replaces its pixels, and its size follows the video's.
    void SetTargetTexture(std::shared_ptr<Texture> value) { targetTexture = std::move(value); }

    /// A local path, or a "file://" address of one.
    const std::string& Url() const { return url; }
    /// Plays the file from its start. One that cannot be played raises ErrorReceived.
    void SetUrl(std::string value);

    bool IsLooping() const { return looping; }
    /// A looping video starts again at its end and never reaches its loop point.
    void SetLooping(bool value) { looping = value; }

    bool IsPlaying() const { return reader != nullptr; }
    void Stop();
    /// Seconds into the file.
    double Time() const { return clipTime; }

    /// The last picture of a video that does not loop has had its time; the player has stopped.
    base::Event<> LoopPointReached;
    /// The file cannot be played, with the reason; the player has stopped.
    base::Event<std::string> ErrorReceived;

    void OnDisabled() override { Stop(); }

private:
    void OnUpdate() override;
    void Fail(const std::string& reason);

    std::shared_ptr<Texture> targetTexture;
    std::string url;
    bool looping = false;

    std::unique_ptr<VideoReader> reader;
    double clipTime = 0;      ///< Seconds into the file, of game time.
    double showUntil = 0;     ///< When the picture on show runs out.
    double firstSeconds = -1; ///< The time stamp of the file's first picture, which counts as 0.
    int shownThisLoop = 0;
    bool atEnd = false;
    std::unique_ptr<Bitmap> next;
    double nextSeconds = 0;
};

} // namespace engine
