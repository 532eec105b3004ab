#pragma once

#include "base/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A picture in memory: rows of RGBA bytes, top row first, not premultiplied.
struct Bitmap {
    /// From the bytes of a PNG, JPEG or other common picture file. Throws FormatError.
    static Bitmap Decode(std::string_view bytes);
    static Bitmap Filled(int width, int height, base::Color color);

    /// Counted from the top left corner.
    base::Color At(int x, int y) const;
    std::string EncodePng() const;
    /// Throws IoError.
    void SavePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace engine
