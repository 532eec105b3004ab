#pragma once

#include <string>
#include <vector>

// Texts are UTF-8. Nothing here splits a character or depends on the device's locale.
namespace base {

/// A byte that is not part of a valid sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// How many bytes from the start are whole, valid UTF-8: the text's size when all of it is.
std::size_t ValidUtf8Length(std::string_view text);
/// For formats that count in 16-bit units. Half a surrogate pair becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

bool IsSpace(char32_t character);
std::size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t count);
std::string Reversed(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Without white space at either end, Unicode's as well as ASCII's.
std::string Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// A secret as a log may show it: its first four characters and its length, or "(none)" when empty.
std::string Masked(std::string_view secret);

} // namespace base
