#include "sdk/crosspromo/codecs/GifImage.h"

#include "engine/render/Texture.h"

#include <cstring>

namespace Halvern::CrossPromo::Codecs {

std::shared_ptr<engine::Texture> GifImage::CreateTexture() const {
    engine::Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.rgba.resize(std::size_t(width) * height * 4);
    if (rawImage && rawImage->size() == std::size_t(width) * height) {
        // A bitmap lists its rows from the top.
        const std::size_t rowBytes = std::size_t(width) * 4;
        for (int row = 0; row < height; ++row)
            std::memcpy(bitmap.rgba.data() + rowBytes * (height - 1 - row), rawImage->data() + std::size_t(width) * row,
                        rowBytes);
    }
    // Icons are drawn pixel for pixel; smoothing would only blur them.
    auto texture = std::make_shared<engine::Texture>(std::move(bitmap));
    texture->SetPointSampled(true);
    return texture;
}

} // namespace Halvern::CrossPromo::Codecs
