#include "base/text/ReadableText.h"

#include "base/ProcessState.h"
#include "base/text/Text.h"

#include <algorithm>
#include <optional>

namespace base {

namespace {

/// The reversed form of each known text, longest first. Empty unless the language is Arabic.
ProcessState<std::vector<std::string>> reversedTexts;

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// The first byte of U+0600 to U+06FF.
bool BeginsArabic(char byte) {
    return (byte & 0xFC) == 0xD8;
}

std::optional<Span> FindKnownReversed(std::string_view text) {
    for (const std::string& known : *reversedTexts) {
        if (known == text)
            return Span{0, text.size()};
        const std::size_t begin = ContainsArabic(known) ? text.find(known) : text.npos;
        if (begin == text.npos)
            continue;
        const std::size_t end = begin + known.size();
        const bool splitsWord =
            (begin >= 2 && BeginsArabic(text[begin - 2])) || (end < text.size() && BeginsArabic(text[end]));
        if (!splitsWord)
            return Span{begin, end};
    }
    return {};
}

/// Counts the marks of forward spelling: the article opens a word, and two letters only ever close one.
int ForwardMarks(std::string_view text) {
    const std::string padded = " " + std::string(text) + " ";
    int marks = 0;
    for (const std::string_view mark : {" ال", "ة ", "ى "}) {
        for (std::size_t at = padded.find(mark); at != padded.npos; at = padded.find(mark, at + 1))
            ++marks;
    }
    return marks;
}

std::optional<Span> GuessReversed(std::string_view text, bool rightToLeft) {
    // With a table at hand, whatever it does not hold backwards was formatted from it or typed, and so runs forwards.
    if (!reversedTexts->empty() || !ContainsArabic(text))
        return {};
    const int lead = ForwardMarks(text) - ForwardMarks(Reversed(text));
    if (lead > 0 || (lead == 0 && !rightToLeft))
        return {};
    const auto first = std::ranges::find_if(text, BeginsArabic);
    const auto last = std::find_if(text.rbegin(), text.rend(), BeginsArabic);
    return Span{std::size_t(first - text.begin()), std::min(text.size(), std::size_t(text.rend() - last) + 1)};
}

/// A count such as "3/10" that follows a reversed text was reversed to match it.
bool IsCount(std::string_view text) {
    return text.find('/') != text.npos && text.find_first_not_of("0123456789/") == text.npos;
}

} // namespace

bool ContainsArabic(std::string_view text) {
    return std::ranges::any_of(text, BeginsArabic);
}

void SetKnownTexts(const std::vector<std::string>& texts) {
    reversedTexts->clear();
    // One Arabic entry, such as the name of that language, does not make an Arabic table.
    if (std::size_t(std::ranges::count_if(texts, ContainsArabic)) * 2 <= texts.size())
        return;
    for (const std::string& text : texts) {
        if (std::ranges::any_of(text, [](char c) { return BeginsArabic(c) || (c >= 'A' && c <= 'z'); }))
            reversedTexts->push_back(Reversed(text));
    }
    std::ranges::stable_sort(*reversedTexts, std::greater(), &std::string::size);
}

std::string ReadableText(std::string_view text, bool rightToLeft) {
    std::optional<Span> span = FindKnownReversed(text);
    if (!span)
        span = GuessReversed(text, rightToLeft);
    if (!span)
        return std::string(text);

    const std::string_view before = text.substr(0, span->begin);
    const std::string_view after = text.substr(span->end);
    std::string result = Reversed(text.substr(span->begin, span->end - span->begin));
    result += IsCount(Trim(after)) ? " " + Reversed(Trim(after)) : ReadableText(after);
    // Opening tags and other words keep their place.
    if (Trim(before).empty() || before.ends_with('>') || before.ends_with('\n') || ContainsArabic(before))
        return ReadableText(before) + result;
    return result + " " + std::string(Trim(before));
}

} // namespace base
