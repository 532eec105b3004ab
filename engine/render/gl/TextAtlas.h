#pragma once

#include "engine/render/WorldText.h"
#include "engine/render/gl/GlObject.h"

#include <unordered_map>

namespace engine::gl {

/// Keeps each different label as a picture in one texture, so that all the text in the world is a single draw.
class TextAtlas {
public:
    struct Entry {
        Rect area; ///< In texture coordinates. It reaches a little beyond the text.
        Vec2 size; ///< Of the area, in font heights.
        Vec2 textSize;
    };

    TextAtlas();

    /// Sets the text when it is new. Null when the atlas is full.
    const Entry* Find(const WorldText& label);
    void Clear();
    GLuint Name() const { return texture; }

private:
    TextureName texture;
    std::unordered_map<std::string, Entry> entries;
    int penX = 0;
    int penY = 0;
    int rowHeight = 0;
};

} // namespace engine::gl
