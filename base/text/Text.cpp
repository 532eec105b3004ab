/*
 * Turns UTF-8 into code points and back, and builds most text operations on that. TakeCharacter is
 * the one decoder: Decode and ValidUtf8Length call it until the view is empty, and they end
 * because it consumes at least one byte each time. Case mapping, trimming and reversing decode,
 * change the code points and encode again, so broken bytes come out as U+FFFD. Split and
 * ReplaceAll work on the bytes as they stand.
 */
#include "base/text/Text.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>

namespace base {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// The text must not be empty. A broken sequence costs only its first byte, so decoding resumes at
// the very next one and a good character after it is not lost.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: none for ASCII, one for a continuation byte out of
    // place, and three for 0xE2, which opens a sequence of three bytes.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const std::string_view sequence = text.substr(0, length);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || sequence.size() < length)
        return Replacement;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : sequence.substr(1)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Only now are the other bytes known to belong to this character, so only now are they
    // consumed.
    text.remove_prefix(length - 1);
    // The smallest value that needs each length. The bytes C0 AF decode to 0x2F, below the 0x80
    // for two bytes, and are refused as a longer spelling of "/".
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Smallest[length] || character > 0x10FFFF || surrogate ? Replacement : character;
}

// Made once and kept for the life of the process. It names its own locale, so case and white space
// do not follow the device's language.
locale_t Unicode() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

// Maps one character to one character, so a letter whose capital form is two letters cannot grow.
std::string Map(std::string_view text, wint_t (*convert)(wint_t, locale_t)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters)
        character = convert(character, Unicode());
    return Encode(characters);
}

} // namespace

// A failed find gives npos, and adding 1 wraps that to 0, which reads as false.
bool IsSpace(char32_t character) {
    // The C library leaves out the spaces at which a line may not break.
    return iswspace_l(character, Unicode()) || std::u32string_view(U"\u0085\u00A0\u2007\u202F").find(character) + 1;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::size_t ValidUtf8Length(std::string_view text) {
    constexpr std::string_view EncodedReplacement = "\xEF\xBF\xBD";
    const std::size_t size = text.size();
    while (!text.empty()) {
        const std::string_view rest = text;
        // A genuine U+FFFD in the text decodes to the same value as a broken byte, so the bytes
        // themselves tell them apart. "ab" followed by a lone 0xE2 gives 2.
        if (TakeCharacter(text) == Replacement && !rest.starts_with(EncodedReplacement))
            return size - rest.size();
    }
    return size;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // Counts the bytes after the first. U+20AC has two: the lead is 0xE0 | 2, and then six
        // bits each give 0x82 and 0xAC. The value is not checked here.
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr unsigned Lead[] = {0, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(Lead[trailing] | character >> 6 * trailing);
        for (int index = trailing - 1; index >= 0; --index)
            text += static_cast<char>(0x80 | (character >> 6 * index & 0x3F));
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Decode(text)) {
        if (character < 0x10000) {
            units += char16_t(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D. The subtraction leaves
            // the low ten bits alone, so the second unit takes them directly and is 0xDE00.
            units += char16_t(0xD800 + ((character - 0x10000) >> 10));
            units += char16_t(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bounds test must come before the look at the next unit. A full pair also moves the
        // index on, so its second half is not read again as a stray.
        if ((unit & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00)
            characters += char32_t(0x10000 + ((unit & 0x3FF) << 10) + (units[++i] & 0x3FF));
        else
            characters += (unit & 0xF800) == 0xD800 ? Replacement : unit;
    }
    return Encode(characters);
}

// Counts code points, so a letter followed by a separate combining accent counts as two.
std::size_t CharacterCount(std::string_view text) {
    return Decode(text).size();
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    return Encode(Decode(text).substr(0, count));
}

std::string Reversed(std::string_view text) {
    std::u32string characters = Decode(text);
    std::ranges::reverse(characters);
    return Encode(characters);
}

std::string ToUpper(std::string_view text) {
    return Map(text, towupper_l);
}

std::string ToLower(std::string_view text) {
    return Map(text, towlower_l);
}

std::string Trim(std::string_view text) {
    const std::u32string characters = Decode(text);
    std::u32string_view kept = characters;
    while (!kept.empty() && IsSpace(kept.front()))
        kept.remove_prefix(1);
    while (!kept.empty() && IsSpace(kept.back()))
        kept.remove_suffix(1);
    return Encode(kept);
}

// The result has at least one piece: an empty text gives one empty piece, and "a,,b" gives three.
// An ASCII separator cannot match inside a longer UTF-8 character.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 without end, so it changes nothing. Replacements are
    // not searched again, so turning "a" into "aa" ends.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string Masked(std::string_view secret) {
    if (secret.empty())
        return "(none)";
    // Short secrets show nothing of themselves, or the four characters would be most of them.
    const std::size_t length = CharacterCount(secret);
    const std::string shown = length >= 16 ? FirstCharacters(secret, 4) : "";
    return shown + "*** (" + std::to_string(length) + " characters)";
}

} // namespace base
