#pragma once

#include "engine/ui/Font.h"

namespace Halvern::inline Utility {

class FontUtility {
public:
    static engine::Font& DefaultFont();
    /// Tabs, line breaks and a few others count as present in every font.
    static bool FontHasCharacter(const engine::Font& font, char32_t character);
    /// The font, or the default one, with a warning, when it lacks a character of the text. Emoji are not looked at.
    static engine::Font ValidateText(const engine::Font& sourceFont, std::string_view text);
};

} // namespace Halvern::inline Utility
