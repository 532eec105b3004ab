/*
 * Holds a picture given in memory, or decodes one from its file on demand. The getters for pixels,
 * size and version first call FollowLanguage, which drops the pixels when another file applies.
 */
#include "engine/render/Texture.h"

#include "engine/scene/Resources.h"

namespace engine {

// This relies on pixels being declared before width and height, since members are initialised in
// that order.
Texture::Texture(Bitmap value) : pixels(std::move(value)), width(pixels->width), height(pixels->height) {}

Texture::Texture(std::string path)
    : path(std::move(path)), language(Resources::Language()),
      file(Resources::InLanguage(this->path + ".png", language)) {
    // The result is not used; the call makes a missing asset show at construction rather than at
    // the first decoding.
    Resources::Locate(this->path + ".png");
}

const Bitmap& Texture::Pixels() const {
    FollowLanguage();
    if (!pixels) {
        // A broken file is reported once and is white from then on.
        pixels = Bitmap::Filled(1, 1, Color::White);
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
    FollowLanguage();
    // After ReleasePixels, asInFile is still set and the stored size holds, so nothing is decoded
    // again for it.
    if (!pixels && !asInFile)
        Pixels();
    return width;
}

int Texture::Height() const {
    FollowLanguage();
    if (!pixels && !asInFile)
        Pixels();
    return height;
}

void Texture::ReleasePixels() const {
    if (asInFile)
        pixels.reset();
}

int Texture::Version() const {
    FollowLanguage();
    return version;
}

void Texture::FollowLanguage() const {
    if (path.empty() || language == Resources::Language())
        return;
    language = Resources::Language();
    std::string chosen = Resources::InLanguage(path + ".png", language);
    // When both languages share a file, the pixels and the version stay as they are.
    if (chosen == file)
        return;
    file = std::move(chosen);
    pixels.reset();
    asInFile = false;
    ++version;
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
