#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace Halvern::CrossPromo::Codecs {

/// One pixel of a decoded frame, not premultiplied.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend bool operator==(Rgba, Rgba) = default;
};

/// A whole logical screen of a GIF at one moment of its animation.
class GifImage {
public:
    /// A frame with its own copy of the pixels, which later decoding leaves alone.
    GifImage Clone() const {
        GifImage copy = *this;
        if (rawImage)
            copy.rawImage = std::make_shared<std::vector<Rgba>>(*rawImage);
        return copy;
    }

    /// Made on the main thread. Its bottom row is the first row of `rawImage`.
    std::shared_ptr<engine::Texture> CreateTexture() const;

    int width = 0;               ///< Pixels of the logical screen.
    int height = 0;              ///< Pixels of the logical screen.
    int delayInMilliseconds = 0; ///< How long the frame stays before the next one.
    /// `width` x `height` pixels, the bottom row of the picture first, left to right within a row. Straight from the
    /// decoder it is the decoder's canvas, which its next image changes.
    std::shared_ptr<std::vector<Rgba>> rawImage;
};

/// A frame ready to be shown.
struct DisplayFrame {
    int delayInMilliseconds = 0;
    std::shared_ptr<engine::Texture> texture;
};

} // namespace Halvern::CrossPromo::Codecs
