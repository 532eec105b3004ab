#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace bake {

/// Writes an endlessly looping GIF of pictures of one size, with one palette of up to 255 colours for them all.
///
/// Each picture after the first is stored as the rectangle where it differs from the one before, with its unchanged
/// pixels transparent, and is kept on the screen under the next (disposal 1). So a picture may cover what was clear
/// before it but never clear what was covered; the encoder refuses such pictures.
class GifEncoder {
public:
    /// Throws std::runtime_error when the pictures differ in size or one uncovers pixels.
    static std::string Encode(const std::vector<QImage>& pictures, int delayCentiseconds);
};

} // namespace bake
