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
    /// Forgets every label. After a label that did not fit, the atlas grows unless it is as large as it can be, and
    /// says so.
    bool Clear();
    GLuint Name() const { return texture; }

private:
    void Allocate(int side);

    TextureName texture;
    int size = 0; ///< Pixels on each side.
    bool full = false;
    std::unordered_map<std::string, Entry> entries;
    int penX = 0;
    int penY = 0;
    int rowHeight = 0;
};

} // namespace engine::gl
