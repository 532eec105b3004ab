/*
 * Replaces a font with the process-wide default when it can't show a text. ValidateText() decodes
 * the text and asks FontHasCharacter() about its characters, stopping with a warning at the first
 * one missing.
 */
#include "sdk/core/utility/FontUtility.h"

#include "base/ProcessState.h"
#include "base/text/Text.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::inline Utility {
namespace {

base::ProcessState<engine::Font> defaultFont;

} // namespace

engine::Font& FontUtility::DefaultFont() {
    return *defaultFont;
}

bool FontUtility::FontHasCharacter(const engine::Font& font, char32_t character) {
    constexpr std::u32string_view Always = U"\t\n\r\x7F\u00A0\u2019";
    return Always.find(character) != Always.npos || font.HasCharacter(character);
}

engine::Font FontUtility::ValidateText(const engine::Font& sourceFont, std::string_view text) {
    for (const char32_t character : base::Decode(text)) {
        // Characters above U+FFFF, where most emoji lie, are passed over: U+1F600 causes no
        // fallback, while a missing U+4E2D does.
        if (character <= 0xFFFF && !FontHasCharacter(sourceFont, character)) {
            Log::WarningFormat("Unsupported character {0} ({1}) in text \"{2}\"", base::Encode({&character, 1}),
                               int(character), text);
            return DefaultFont();
        }
    }
    return sourceFont;
}

} // namespace Halvern::inline Utility
