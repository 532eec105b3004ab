#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

namespace engine {

/// Encodes pictures into a silent MP4 file, with its index at the front so that a player can start before the end.
class VideoWriter {
public:
    /// Width and height must be even. Throws IoError when the file cannot be made.
    VideoWriter(const std::string& path, int width, int height, int framesPerSecond);
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    /// The next picture, of the writer's size.
    void Add(const Bitmap& picture);
    /// Writes what the encoder still holds and closes the file. Without it the file is unfinished.
    void Finish();

private:
    struct Streams;
    std::unique_ptr<Streams> streams;
};

} // namespace engine
