#include "engine/render/Texture.h"

#include "engine/scene/Resources.h"

namespace engine {

Texture::Texture(Bitmap value) : pixels(std::move(value)), width(pixels->width), height(pixels->height) {}

Texture::Texture(std::string path) : path(std::move(path)) {
    Resources::Locate(this->path + ".png");
}

const Bitmap& Texture::Pixels() const {
    if (!pixels) {
        // A broken file is reported once and is white from then on.
        pixels = Bitmap::Filled(1, 1, Color::White);
        const std::string file = path + ".png";
        Resources::Reading(file, [&] {
            pixels = Bitmap::Decode(Resources::LoadBytes(file));
            asInFile = true;
        });
        width = pixels->width;
        height = pixels->height;
    }
    return *pixels;
}

int Texture::Width() const {
    if (!pixels && !asInFile)
        Pixels();
    return width;
}

int Texture::Height() const {
    if (!pixels && !asInFile)
        Pixels();
    return height;
}

void Texture::ReleasePixels() const {
    if (asInFile)
        pixels.reset();
}

void Texture::SetPixels(Bitmap value) {
    if (value.rgba.size() != std::size_t(value.width) * value.height * 4)
        throw base::ArgumentError("The pixels do not fill the picture's size.");
    pixels = std::move(value);
    asInFile = false;
    width = pixels->width;
    height = pixels->height;
    ++version;
}

} // namespace engine
