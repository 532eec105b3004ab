#pragma once

#include <string>

namespace Halvern::inline Utility {

enum class TextCaseFormat { Raw, UpperCase, LowerCase, SentenceCase, TitleCase };

/// Case follows Unicode's default rules, whatever the language.
class TextUtility {
public:
    static std::string ToCase(std::string_view item, TextCaseFormat format);
    static std::string ToTitleCase(std::string_view item);
    /// Trims the text, and capitalises what follows each delimiter.
    static std::string ToSentenceCase(std::string_view item, char delimiter = '.');
    /// Only the case changes: labels lay out right-to-left text themselves.
    static std::string GetNonWrappedVisualStringFromBdiString(std::string_view text, [[maybe_unused]] bool rightToLeft,
                                                              TextCaseFormat caseFormat) {
        return ToCase(text, caseFormat);
    }

    static bool IsAnyCharacterRightToLeft(std::string_view text);
    /// Of the bidirectional categories R and AL.
    static bool IsCharacterRAndAlCat(char32_t character);

    static std::string RemoveWhitespaces(std::string_view input);
    /// To that many UTF-16 units, or one fewer where that would split a character.
    static std::string Truncate(std::string_view input, std::size_t maxChars);
};

} // namespace Halvern::inline Utility
