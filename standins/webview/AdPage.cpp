/*
 * Picks the parts of an ad out of a page's HTML with a small scanner that builds no tree. Read
 * first removes hidden blocks, then goes from one '<' to the next, lets ReadTag parse the tag, and
 * fills the field that its name or `data-ad` role stands for. Positions found in a lower-case copy
 * are used in the text itself, so both must keep the same length. ApplyContents works apart from
 * this and fills placeholders in a page's source.
 */
#include "standins/webview/AdPage.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "base/text/Numbers.h"
#include "base/text/Text.h"

#include <charconv>
#include <map>

namespace standins {
namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;

/// More than fit on a screen.
constexpr std::size_t MostApps = 24;

// A closing tag keeps its slash in the name, so it never matches the element names that Read looks
// for.
struct Tag {
    std::string name; ///< In lower case; "/p" for a closing tag.
    Attributes attributes;
    std::size_t end = 0; ///< Just after the '>'.
};

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
}

// Works in one pass, so decoded text is not decoded again: "&amp;lt;" becomes "&lt;" and not "<".
std::string DecodeEntities(std::string_view text) {
    constexpr std::pair<std::string_view, char> Named[] = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                           {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        // An '&' whose semicolon is more than eight characters away counts as plain text.
        if (semicolon != std::string_view::npos && semicolon - i <= 8) {
            const std::string_view entity = text.substr(i + 1, semicolon - i - 1);
            const auto named = std::ranges::find(Named, entity, &std::pair<std::string_view, char>::first);
            // Stays 0 when the digits cannot be read, which fails the range test below. "&#65;"
            // and "&#x41;" both give 'A'; codes outside 32 to 126 stay as they were written.
            int code = 0;
            if (entity.starts_with("#x") || entity.starts_with("#X"))
                std::from_chars(entity.data() + 2, entity.data() + entity.size(), code, 16);
            else if (entity.starts_with('#'))
                code = base::ParseInt(entity.substr(1)).value_or(0);
            if (named != std::end(Named) || (code >= 32 && code < 127)) {
                out += named != std::end(Named) ? named->second : static_cast<char>(code);
                // The loop's own step then moves past the semicolon.
                i = semicolon;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

/// Removes the blocks whose text is not shown: scripts, styles and comments.
std::string WithoutHiddenText(std::string_view html) {
    constexpr std::pair<const char*, const char*> Blocks[] = {
        {"<!--", "-->"}, {"<script", "</script"}, {"<style", "</style"}};
    // Searches run on this copy and the text is cut from `html`, so upper-case tags are found and
    // the shown text keeps its case.
    const std::string lower = base::ToLower(html);
    std::size_t next[std::size(Blocks)];
    for (std::size_t i = 0; i < std::size(Blocks); ++i)
        next[i] = lower.find(Blocks[i].first);
    std::string out;
    std::size_t at = 0;
    while (at < html.size()) {
        // Each kind is looked for again only once the text has moved past where it was found.
        for (std::size_t i = 0; i < std::size(Blocks); ++i) {
            if (next[i] != std::string::npos && next[i] < at)
                next[i] = lower.find(Blocks[i].first, at);
        }
        // A kind that does not occur any more holds npos, the largest value, so the minimum is the
        // nearest block that does exist. If even that is npos, the rest is all shown.
        const std::size_t first = std::ranges::min_element(next) - next;
        const std::size_t start = next[first];
        if (start == std::string::npos)
            break;
        out.append(html.substr(at, start - at));
        const std::string_view closing = Blocks[first].second;
        // Starting one past the opening lets the short comment "<!-->" close itself: its "-->"
        // begins two characters in.
        const std::size_t finish = lower.find(closing, start + 1);
        if (finish == std::string::npos)
            return out; // An unclosed block hides the rest, as in a browser.
        // For a comment the search starts on the '>' of "-->" itself. For "</script" it starts on
        // the last letter and runs on, so "</script >" ends the block as well.
        at = lower.find('>', finish + closing.size() - 1);
        at = at == std::string::npos ? html.size() : at + 1;
    }
    out.append(html.substr(std::min(at, html.size())));
    return out;
}

/// The tag that starts at `at`, which holds '<'; none when it is not one. A tag that never ends has its `end` at the
/// end of the text.
std::optional<Tag> ReadTag(std::string_view html, std::size_t at) {
    std::size_t i = at + 1;
    Tag tag;
    if (i < html.size() && html[i] == '/')
        tag.name += html[i++];
    while (i < html.size() && IsNameCharacter(html[i]))
        tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[i++])));
    // Texts such as "< 3" and "<!doctype" have no name after the '<' and are no tags.
    if (tag.name.empty() || tag.name == "/")
        return std::nullopt;
    while (i < html.size() && html[i] != '>') {
        // Blanks, slashes and stray quotes between attributes are passed one at a time, so the
        // loop moves on whatever it meets.
        if (!IsNameCharacter(html[i])) {
            ++i;
            continue;
        }
        std::string name;
        while (i < html.size() && IsNameCharacter(html[i]))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[i++])));
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            // Zero stands for a value without quotes, which ends at a blank or '>'. A quoted value
            // ends at the same kind of quote and may hold a '>', as in alt="a>b".
            const char quote = i < html.size() && (html[i] == '"' || html[i] == '\'') ? html[i++] : 0;
            while (i < html.size() && (quote ? html[i] != quote : !base::IsSpace(html[i]) && html[i] != '>'))
                value += html[i++];
            if (quote && i < html.size())
                ++i;
        }
        // An attribute without a value is stored as empty text, which Attribute returns for a
        // missing one too.
        tag.attributes[name] = DecodeEntities(value);
    }
    // Here `i` is on the '>' or at the end of the text; the minimum keeps `end` within the text in
    // the second case.
    tag.end = std::min(i + 1, html.size());
    return tag;
}

/// The text of an element, without its tags and with its blanks run together.
std::string Text(std::string_view html) {
    std::string plain;
    bool inTag = false;
    for (const char c : html) {
        // A tag turns into a blank, so that "a<br>b" reads "a b" and not "ab".
        if (c == '<')
            plain += ' ';
        else if (!inTag)
            plain += c;
        inTag = c == '<' || (inTag && c != '>');
    }
    std::string text;
    // Entities are decoded after the tags are gone; the other way round "&lt;b&gt;" would be cut
    // out as a tag. A blank is added only after a character that is not one, so runs shrink to one
    // and leading blanks vanish.
    for (const char c : DecodeEntities(plain)) {
        const bool blank = base::IsSpace(c);
        if (!blank || (!text.empty() && text.back() != ' '))
            text += blank ? ' ' : c;
    }
    // The screen's labels read a few marks as markup.
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    return base::Trim(text);
}

/// The text up to the tag that closes this one; elements of the same name inside it are not expected.
std::string InnerText(std::string_view html, std::string_view lower, const Tag& tag) {
    // The tag's name is in lower case, hence the search in `lower`. Without a closing tag the text
    // runs to the end of the page.
    const std::size_t close = lower.find("</" + tag.name, tag.end);
    return Text(html.substr(tag.end, close == std::string::npos ? std::string_view::npos : close - tag.end));
}

std::string Attribute(const Tag& tag, std::string_view name) {
    const auto found = tag.attributes.find(name);
    return found == tag.attributes.end() ? "" : found->second;
}

// Pieces that are empty after trimming are dropped: "a, ,b" gives "a" and "b".
std::vector<std::string> Words(std::string_view text, char separator) {
    std::vector<std::string> words;
    for (std::string& word : base::Split(text, separator)) {
        if (std::string trimmed = base::Trim(word); !trimmed.empty())
            words.push_back(std::move(trimmed));
    }
    return words;
}

std::optional<base::Color> ReadColour(std::string_view text) {
    const std::string hex = base::Trim(text);
    // Takes just the form "#rrggbb", so "#fff" gives none. Checking each digit first means that
    // std::stoul cannot throw, as six hex digits fit its result.
    if (hex.size() != 7 || hex[0] != '#' ||
        !std::ranges::all_of(hex.substr(1), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return base::Color::Hex(static_cast<unsigned>(std::stoul(hex.substr(1), nullptr, 16)));
}

} // namespace

AdPage AdPage::Read(std::string_view source) {
    const std::string html = WithoutHiddenText(source);
    const std::string lower = base::ToLower(html);
    // Each text is taken from the first element that has it, so that a hostile page costs no more than a few passes.
    const auto take = [&](std::string& text, const Tag& tag) {
        if (text.empty())
            text = InnerText(html, lower, tag);
    };
    AdPage page;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        const std::optional<Tag> tag = ReadTag(html, at);
        if (!tag)
            continue;
        const std::string role = Attribute(*tag, "data-ad");
        // The branches exclude each other, so one element fills at most one field, and an
        // element's name counts before its `data-ad` role.
        if (tag->name == "title") {
            take(page.title, *tag);
        } else if (tag->name == "body") {
            // A missing or unreadable colour leaves the background as it was.
            page.background = ReadColour(Attribute(*tag, "data-background")).value_or(page.background);
        } else if (tag->name == "meta" && Attribute(*tag, "name") == "installed") {
            page.installed = Words(Attribute(*tag, "content"), ',');
        } else if (tag->name == "meta" && Attribute(*tag, "name") == "reward-seconds") {
            // A missing or unreadable number counts as 5 seconds; "90" becomes 60 and "-3" becomes
            // 0.
            page.rewardSeconds = std::clamp(base::ParseDouble(Attribute(*tag, "content")).value_or(5.0), 0.0, 60.0);
        } else if (role == "picture" && page.picture.empty()) {
            page.picture = Attribute(*tag, "src");
        } else if (role == "headline") {
            take(page.headline, *tag);
        } else if (role == "text") {
            take(page.text, *tag);
        } else if (role == "click" && !page.hasClick) {
            // A flag is needed besides the label, because a click element that holds just a
            // picture has an empty label.
            page.hasClick = true;
            page.clickLabel = InnerText(html, lower, *tag);
        } else if (role == "app" && !Attribute(*tag, "data-platform-id").empty() && page.apps.size() < MostApps) {
            // Apps without a platform id, and those past the limit, are passed over. Line breaks
            // in `data-links` become blanks first, so that splitting at blanks separates links
            // written on several lines.
            page.apps.push_back({Attribute(*tag, "data-platform-id"), Attribute(*tag, "data-name"),
                                 Attribute(*tag, "data-picture"), InnerText(html, lower, *tag),
                                 Words(base::ReplaceAll(Attribute(*tag, "data-links"), "\n", " "), ' ')});
        }
        // The search goes on at at + 1, which is just after this tag, so a '<' inside an
        // attribute's value starts no tag. The element's content is not skipped, so elements
        // nested in it are read as well.
        at = tag->end - 1;
    }
    return page;
}

// Replaces each key wherever it occurs in the page: {"%T%":"Farm"} turns "<h1>%T%</h1>" into
// "<h1>Farm</h1>". Keys are applied one after another, so a later key also acts on text that an
// earlier one put in.
std::string AdPage::ApplyContents(std::string html, std::string_view contents) {
    const base::Json map = base::Json::Parse(contents);
    if (!map.IsObject())
        throw base::FormatError("The contents are no JSON object");
    for (const auto& [key, value] : map.AsObject()) {
        if (key.empty())
            continue;
        html = base::ReplaceAll(html, key, value.AsText());
    }
    return html;
}

} // namespace standins
