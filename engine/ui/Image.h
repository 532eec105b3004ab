#pragma once

#include "engine/ui/Widget.h"

#include <span>

namespace engine {

/// A picture, icon, progress bar or progress ring.
class Image : public Widget {
public:
    /// A resource path without its ending ("ui/icons/cart"), the absolute path of an image file, or empty for none.
    std::string Picture() const;
    void SetPicture(std::string_view path);
    /// Shows rows of RGBA bytes, top row first: a frame of a video, say.
    void SetPixels(int width, int height, std::span<const std::uint8_t> rgba);
    /// Shows a PNG, JPEG or SVG file held in memory. False when it is none of these.
    bool SetEncoded(std::string_view bytes);

    /// Multiplies the picture; the colour of a bar or ring.
    Color Tint() const;
    void SetTint(Color value);
    /// How much is drawn, from 0 to 1.
    float Fill() const;
    void SetFill(float fraction);
};

} // namespace engine
