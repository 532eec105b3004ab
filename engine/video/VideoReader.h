#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

namespace engine {

/// The pictures of a video file, one after another. Any sound in the file is ignored.
///
/// Damaged, cut or hostile files end early or fail to open; none of them makes a call hang or take more memory than a
/// picture of MaxPixels needs.
class VideoReader {
public:
    /// Larger pictures are refused before anything is decoded.
    static constexpr int MaxPixels = 4096 * 4096;

    /// Throws FormatError when the file cannot be read or holds no video it can decode.
    explicit VideoReader(const std::string& path);
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    int Width() const;
    int Height() const;
    /// How long one picture shows, from the file's frame rate.
    double FrameSeconds() const;

    /// The next picture and when it shows, in seconds from the start of the file. False at the end of the file or of
    /// what is readable of it.
    bool Next(Bitmap& picture, double& seconds);
    /// Back to the first picture. False when the file cannot seek.
    bool Rewind();

private:
    struct Streams;
    std::unique_ptr<Streams> streams;
};

} // namespace engine
