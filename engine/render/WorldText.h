#pragma once

#include "engine/render/ActiveList.h"

namespace engine {

/// Text in a box centred on its object, read by someone who looks along the object's forward axis. It takes the tags
/// of RichText.h, and Arabic in reading order.
class WorldText : public ActiveList<WorldText> {
public:
    enum class Align { Left, Center, Right };

    static void Describe(base::TypeBuilder<WorldText>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }

    Color color = Color::Black; ///< Outside colour tags.
    float height = 0.1f;        ///< Of the font, in metres.
    Vec2 box;                   ///< Metres. Text that would not fit shrinks; 0 sets no limit.
    Align align = Align::Center;
    int resolution = 48; ///< The font's height in texture pixels. Raise it for large signs.
    bool glows = false;  ///< Keeps its colours in the dark.

private:
    std::string text;
};

} // namespace engine
