#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace Halvern::CrossPromo::InteractiveIconsUI {

/// Keeps an image widget showing a texture that may change its pixels or be replaced, copying only on a change.
class TexturePicture {
public:
    void Show(engine::Image& image, const std::shared_ptr<engine::Texture>& texture) {
        if (!texture || (texture == shown.lock() && texture->Version() == version))
            return;
        const engine::Bitmap& pixels = texture->Pixels();
        if (pixels.width <= 0 || pixels.height <= 0)
            return;
        image.SetPixels(pixels.width, pixels.height, pixels.rgba);
        shown = texture;
        version = texture->Version();
    }
    void Forget() { shown.reset(); }

private:
    std::weak_ptr<engine::Texture> shown;
    int version = -1;
};

} // namespace Halvern::CrossPromo::InteractiveIconsUI
