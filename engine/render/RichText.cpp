/*
 * Scans the text once. At each '<' the part up to the next '>' goes to Translate, which gives HTML
 * for a known tag and nothing otherwise; then just the one character is escaped and the scan goes
 * on behind it.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <optional>

namespace engine {
namespace {

/// What follows the prefix, without quotes.
std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix))
        return {};
    tag.remove_prefix(prefix.size());
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    return tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"') ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<std::string> ColorTag(std::string_view name) {
    // With only letters, digits and '#' let through, a value cannot close the quoted attribute
    // that it is put into. The unsigned parameter keeps std::isalnum defined for bytes above 127.
    if (name.empty() || !std::ranges::all_of(name, [](unsigned char c) { return c == '#' || std::isalnum(c); }))
        return {};
    // HTML's green is too dark to read on a display, and it takes no opacity after the colour.
    const std::string_view shown = name == "green" ? "#22b84a" : name.starts_with('#') ? name.substr(0, 7) : name;
    return fmt::format("<font color=\"{}\">", shown);
}

std::optional<std::string> Translate(std::string_view tag, const std::function<std::string(int)>& sprite) {
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "br")
        return fmt::format("<{}>", tag);
    if (tag == "/color")
        return "</font>";
    if (const auto name = ValueAfter("color=", tag))
        return ColorTag(*name);
    for (const std::string_view prefix : {"sprite=", "sprite index="}) {
        const auto number = ValueAfter(prefix, tag);
        // Parsing stops at the first character that is no digit, so text after the number is
        // ignored.
        if (int index = 0; number && std::from_chars(number->begin(), number->end(), index).ec == std::errc())
            return sprite(index);
    }
    return {};
}

// By default the view points at the argument itself, hence the reference: a copy would be gone on
// return.
std::string_view Escaped(const char& letter) {
    switch (letter) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '\n':
        return "<br>";
    default:
        return {&letter, 1};
    }
}

} // namespace

std::string RichTextToHtml(std::string_view text, const std::function<std::string(int)>& sprite) {
    std::string html;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // In "1 < 2 <b>" the first '<' pairs with the last '>', which is no known tag, so it is
        // escaped and <b> is still found.
        const std::size_t end = text[at] == '<' ? text.find('>', at) : text.npos;
        if (const auto tag = end != text.npos ? Translate(text.substr(at + 1, end - at - 1), sprite) : std::nullopt) {
            html += *tag;
            at = end;
        } else {
            html += Escaped(text[at]);
        }
    }
    return html;
}

} // namespace engine
