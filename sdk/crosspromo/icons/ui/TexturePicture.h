#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace Halvern::CrossPromo::InteractiveIconsUI {

/// Keeps a widget showing a texture that may change its pixels or be replaced, copying only on a change.
class TexturePicture {
public:
    void Show(engine::Image& image, const std::shared_ptr<engine::Texture>& texture) {
        if (const engine::Bitmap* pixels = Changed(texture))
            image.SetPixels(pixels->width, pixels->height, pixels->rgba);
    }
    /// The texture's pixels when they are not those shown last, which from then on they are; null otherwise.
    const engine::Bitmap* Changed(const std::shared_ptr<engine::Texture>& texture) {
        if (!texture || (texture == shown.lock() && texture->Version() == version))
            return nullptr;
        const engine::Bitmap& pixels = texture->Pixels();
        if (pixels.width <= 0 || pixels.height <= 0)
            return nullptr;
        shown = texture;
        version = texture->Version();
        return &pixels;
    }
    void Forget() { shown.reset(); }

private:
    std::weak_ptr<engine::Texture> shown;
    int version = -1;
};

} // namespace Halvern::CrossPromo::InteractiveIconsUI
