#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Vocabulary.h"

#include <memory>

namespace engine {

/// A picture that the world can show. As an asset it is the PNG file at its path, or that file's copy in the language
/// of the resources (Resources::InLanguage); it is decoded when first needed, and again when a change of language
/// changes which file that is.
class Texture : public base::Tracked {
public:
    explicit Texture(Bitmap pixels);
    /// Throws MissingAssetError.
    explicit Texture(std::string path);

    /// The resource path, which an Image widget takes too. Empty for a texture made at run time.
    const std::string& Path() const { return path; }
    int Width() const;
    int Height() const;

    const Bitmap& Pixels() const;
    /// Everything that shows the texture follows, until a change of language brings another file's pixels.
    void SetPixels(Bitmap value);
    /// Frees the decoded pixels when the file can give them again, which it then does when they are next asked for. A
    /// graphics context calls this once it holds a copy of its own: the large pictures would otherwise be kept twice.
    void ReleasePixels() const;
    /// Rises with each change.
    int Version() const;

    /// Drawn without blending neighbouring pixels and without repeating past its edges: for icons and pixel art.
    bool IsPointSampled() const { return pointSampled; }
    void SetPointSampled(bool value) {
        pointSampled = value;
        ++version;
    }

private:
    void FollowLanguage() const;

    std::string path;
    mutable std::string language; ///< That of the resources when the file was last chosen.
    mutable std::string file;     ///< What the pixels are read from.
    mutable std::optional<Bitmap> pixels;
    mutable bool asInFile = false; ///< The pixels are the file's, decoded without fault.
    mutable int width = 0;
    mutable int height = 0;
    mutable int version = 0;
    bool pointSampled = false;
};

} // namespace engine
