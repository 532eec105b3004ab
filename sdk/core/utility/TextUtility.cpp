/*
 * Changes the case of UTF-8 text, looks for right-to-left characters, strips whitespace and
 * shortens text. ToCase() picks the conversion; title and sentence case lower the whole text first
 * and then raise single characters through Upper(). Characters are examined as decoded UTF-32 and
 * truncation counts UTF-16 units, but results go back as UTF-8. No state is kept between calls.
 */
#include "sdk/core/utility/TextUtility.h"

#include "base/Errors.h"
#include "base/text/Text.h"
#include "sdk/core/Exceptions.h"

#include <fmt/format.h>

namespace Halvern::inline Utility {
namespace {

// clang-format off
constexpr std::pair<char32_t, char32_t> RightToLeftRanges[] = {
    {0x05BE, 0x05BE}, {0x05C0, 0x05C0}, {0x05C3, 0x05C3}, {0x05C6, 0x05C6}, {0x05D0, 0x05EA}, {0x05F0, 0x05F4},
    {0x0608, 0x0608}, {0x060B, 0x060B}, {0x060D, 0x060D}, {0x061B, 0x061B}, {0x061E, 0x064A}, {0x066D, 0x066F},
    {0x0671, 0x06D5}, {0x06E5, 0x06E6}, {0x06EE, 0x06EF}, {0x06FA, 0x070D}, {0x0710, 0x0710}, {0x0712, 0x072F},
    {0x074D, 0x07A5}, {0x07B1, 0x07B1}, {0x07C0, 0x07EA}, {0x07F4, 0x07F5}, {0x07FA, 0x07FA}, {0x0800, 0x0815},
    {0x081A, 0x081A}, {0x0824, 0x0824}, {0x0828, 0x0828}, {0x0830, 0x083E}, {0x0840, 0x0858}, {0x085E, 0x085E},
    {0x200F, 0x200F}, {0xFB1D, 0xFB1D}, {0xFB1F, 0xFB28}, {0xFB2A, 0xFB36}, {0xFB38, 0xFB3C}, {0xFB3E, 0xFB3E},
    {0xFB40, 0xFB41}, {0xFB43, 0xFB44}, {0xFB46, 0xFBC1}, {0xFBD3, 0xFD3D}, {0xFD50, 0xFD8F}, {0xFD92, 0xFDC7},
    {0xFDF0, 0xFDFC}, {0xFE70, 0xFE74}, {0xFE76, 0xFEFC}, {0x10800, 0x10805}, {0x10808, 0x10808}, {0x1080A, 0x10835},
    {0x10837, 0x10838}, {0x1083C, 0x1083C}, {0x1083F, 0x10855}, {0x10857, 0x1085F}, {0x10900, 0x1091B},
    {0x10920, 0x10939}, {0x1093F, 0x1093F}, {0x10A00, 0x10A00}, {0x10A10, 0x10A13}, {0x10A15, 0x10A17},
    {0x10A19, 0x10A33}, {0x10A40, 0x10A47}, {0x10A50, 0x10A58}, {0x10A60, 0x10A7F}, {0x10B00, 0x10B35},
    {0x10B40, 0x10B55}, {0x10B58, 0x10B72}, {0x10B78, 0x10B7F}};
// clang-format on

char32_t Upper(char32_t character) {
    // Gives exactly one character for one, so callers can replace in place; of a longer uppercase
    // form only the first character stays.
    return base::Decode(base::ToUpper(base::Encode({&character, 1}))).front();
}

bool IsWordBreak(char32_t character) {
    // The range check must come before std::ispunct, whose argument has to fit an unsigned char.
    // The apostrophe is no break, so "don't" becomes "Don't" and not "Don'T".
    return base::IsSpace(character) || (character < 0x80 && std::ispunct(int(character)) && character != '\'');
}

/// A lone surrogate, or any other bytes that are not UTF-8, ends the walk.
void ReportUndecodable(std::string_view text, std::size_t at) {
    std::vector<std::string> bytes;
    // The cast to unsigned char keeps bytes from 0x80 up from being formatted as negative numbers:
    // 0xED shows as ED.
    for (const char byte : text)
        bytes.push_back(fmt::format("{:X}", static_cast<unsigned char>(byte)));
    Exceptions::Throw(base::ArgumentError(
        fmt::format("Exception in Right-To-Left text validation.\nOriginal string:\n{}\nHex string dump:\n{}\nInner "
                    "exception:\nThe text is not UTF-8 from byte {} on.",
                    text, fmt::join(bytes, " "), at)));
}

} // namespace

std::string TextUtility::ToCase(std::string_view item, TextCaseFormat format) {
    switch (format) {
    case TextCaseFormat::Raw:
        return std::string(item);
    case TextCaseFormat::UpperCase:
        return base::ToUpper(item);
    case TextCaseFormat::LowerCase:
        return base::ToLower(item);
    case TextCaseFormat::SentenceCase:
        return ToSentenceCase(item);
    case TextCaseFormat::TitleCase:
        return ToTitleCase(item);
    }
    // Reached only by a value that is none of the enumerators.
    throw base::ArgumentError("Unsupported TextCaseFormat");
}

std::string TextUtility::ToTitleCase(std::string_view item) {
    // Lowering everything first makes the capitals depend on position alone: "hELLO wORLD-wide"
    // becomes "Hello World-Wide".
    std::u32string characters = base::Decode(base::ToLower(item));
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i == 0 || IsWordBreak(characters[i - 1]))
            characters[i] = Upper(characters[i]);
    }
    return base::Encode(characters);
}

std::string TextUtility::ToSentenceCase(std::string_view item, char delimiter) {
    // The split works on UTF-8 bytes, so the delimiter must be ASCII; such a byte never occurs
    // inside a longer character.
    std::vector<std::string> sentences = base::Split(base::ToLower(base::Trim(item)), delimiter);
    for (std::string& sentence : sentences) {
        std::u32string characters = base::Decode(sentence);
        // Spaces after a delimiter are skipped but kept: "one. TWO" becomes "One. Two".
        const auto first = std::ranges::find_if_not(characters, base::IsSpace);
        // A part without any visible character has nothing to raise and becomes empty, so "a.  .b"
        // gives "A..B".
        if (first == characters.end())
            characters.clear();
        else
            *first = Upper(*first);
        sentence = base::Encode(characters);
    }
    return fmt::format("{}", fmt::join(sentences, std::string(1, delimiter)));
}

bool TextUtility::IsAnyCharacterRightToLeft(std::string_view text) {
    // Only the valid start is decoded. A right-to-left character found there settles the answer,
    // and broken bytes after it go unreported.
    const std::size_t valid = base::ValidUtf8Length(text);
    if (std::ranges::any_of(base::Decode(text.substr(0, valid)), IsCharacterRAndAlCat))
        return true;
    if (valid < text.size())
        ReportUndecodable(text, valid);
    return false;
}

bool TextUtility::IsCharacterRAndAlCat(char32_t character) {
    // Both ends belong to a range, and a single character is a range with equal ends. U+05D0
    // matches, while U+0660 falls between two ranges and doesn't.
    return std::ranges::any_of(RightToLeftRanges,
                               [=](auto range) { return character >= range.first && character <= range.second; });
}

std::string TextUtility::RemoveWhitespaces(std::string_view input) {
    // Decoding lets base::IsSpace judge whole characters instead of single UTF-8 bytes.
    std::u32string characters = base::Decode(input);
    std::erase_if(characters, base::IsSpace);
    return base::Encode(characters);
}

std::string TextUtility::Truncate(std::string_view input, std::size_t maxChars) {
    // A limit beyond the end leaves the text whole.
    std::u16string units = base::ToUtf16(input).substr(0, maxChars);
    // A unit from 0xD800 to 0xDBFF is the first half of a surrogate pair, and at the end it has
    // lost its partner to the cut. U+1F600 is D83D DE00, so "a" followed by it, cut to 2 units,
    // leaves "a".
    if (!units.empty() && (units.back() & 0xFC00) == 0xD800)
        units.pop_back();
    return base::FromUtf16(units);
}

} // namespace Halvern::inline Utility
