#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Tells ReadableText the string table of the current language. Call it at every change of language.
void SetKnownTexts(const std::vector<std::string>& texts);

/// The text in reading order, ready for shaping.
///
/// In Arabic some lookups give their text reversed and some do not, and screens join either kind with numbers. A piece
/// that is a known text backwards is turned round; what stands before it ("5 ", put first so that it comes out on the
/// left) moves behind it. Arabic from elsewhere is judged by its spelling, and failing that by the flag.
std::string ReadableText(std::string_view text, bool rightToLeft = false);

bool ContainsArabic(std::string_view text);

} // namespace base
