/*
 * Holds the number check, the text transforms and the field rules that JSON reading and writing
 * depend on. The number check eats a view from the front through Take and TakeDigits and succeeds
 * when nothing is left. Escape works on decoded code points, while PrettyPrintJson goes byte by
 * byte and tracks just strings and nesting. Listing fields and finding them by key both build on
 * IsSerializable, so they follow the same attributes. The functions keep no state between calls.
 */
#include "sdk/core/json/JsonUtility.h"

#include "base/text/Text.h"
#include "sdk/core/json/JsonAttributes.h"
#include "sdk/core/types/ReflectionUtility.h"

#include <fmt/format.h>

namespace Halvern::inline Serialization {
namespace {

/// Controls, and the invisible characters that script parsers in web views drop or take for line ends.
bool NeedsCode(char32_t c) {
    // Both ends of a range are included. No range goes past 0xFFFF, so the four hex digits in
    // Escape are enough for every character found here.
    constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x0600, 0x0604}, {0x070F, 0x070F}, {0x17B4, 0x17B5},
        {0x200C, 0x200F}, {0x2028, 0x202F}, {0x2060, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFFF}};
    return std::ranges::any_of(Ranges, [c](auto range) { return c >= range.first && c <= range.second; });
}

bool Take(std::string_view& text, std::string_view anyOf) {
    const bool found = !text.empty() && anyOf.find(text[0]) != anyOf.npos;
    // The bool serves as the number of characters to drop, 1 or 0.
    text.remove_prefix(found);
    return found;
}

bool TakeDigits(std::string_view& text) {
    // A view of digits only gives npos, which min turns into the whole length.
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count > 0;
}

} // namespace

bool JsonUtility::IsValidJsonNumber(std::string_view text) {
    Take(text, "-");
    // A leading zero has to stand alone: of "012" the 0 is taken, "12" remains, and the final
    // check for an empty view fails.
    if (!Take(text, "0") && !TakeDigits(text))
        return false;
    if (Take(text, ".") && !TakeDigits(text))
        return false;
    if (Take(text, "eE")) {
        Take(text, "+-");
        if (!TakeDigits(text))
            return false;
    }
    return text.empty();
}

std::string JsonUtility::PrettyPrintJson(std::string_view json) {
    std::string out;
    int level = 0;
    bool inString = false;
    bool escaped = false;
    // The level falls below zero when closers outnumber openers, and a negative count would turn
    // into a huge length.
    const auto breakLine = [&] { out.append("\n").append(std::max(level, 0), '\t'); };

    for (const char c : json) {
        // The quote is judged by the flag that the previous character left, so this line has to
        // come before the next one. After two backslashes the flag is clear again, and a quote
        // then ends the string.
        inString ^= c == '"' && !escaped;
        escaped = c == '\\' && !escaped;
        if (!inString && (c == '}' || c == ']')) {
            // A closer lowers the level and breaks the line before it is written, an opener raises
            // it and breaks afterwards. So {"a":1} becomes an opening brace, a line with one tab
            // and "a": 1, and a closing brace at the margin.
            --level;
            breakLine();
        }
        out += c;
        if (!inString && c == ':') {
            out += ' ';
        } else if (!inString && (c == ',' || c == '{' || c == '[')) {
            level += c != ',';
            breakLine();
        }
    }
    return out;
}

std::string JsonUtility::Escape(std::string_view text) {
    constexpr std::u32string_view Named = U"\b\t\n\f\r\"\\";
    constexpr std::string_view Letters = "btnfr\"\\";
    std::string out;
    for (const char32_t c : base::Decode(text)) {
        // Named and Letters run in parallel: a line feed is at index 2 in both and gives a
        // backslash and n. They are searched first, since NeedsCode would also catch the five
        // control characters among them.
        if (const std::size_t index = Named.find(c); index != Named.npos)
            out += {'\\', Letters[index]};
        else if (NeedsCode(c))
            out += fmt::format("\\u{:04x}", std::uint32_t(c));
        else
            out += base::Encode({&c, 1});
    }
    return out;
}

bool JsonUtility::IsSerializable(const base::Field& field, const std::vector<std::type_index>& ignored) {
    const base::Attributes& markers = field.attributes;
    // DontSerializeToJson outranks everything else, while NotSerialized gives way to
    // SerializeToJson.
    if (markers.Find<DontSerializeToJson>() || (markers.Find<NotSerialized>() && !markers.Find<SerializeToJson>()))
        return false;
    return std::ranges::none_of(markers.All(), [&](const std::any& marker) {
        return std::ranges::count(ignored, std::type_index(marker.type())) > 0;
    });
}

std::vector<const base::Field*> JsonUtility::GetSerializableFields(const Type& type,
                                                                   const std::vector<std::type_index>& ignored) {
    std::vector<const base::Field*> fields = ReflectionUtility::GetAllFieldsForType(type);
    std::erase_if(fields, [&](const base::Field* field) { return !IsSerializable(*field, ignored); });
    return fields;
}

const std::string& JsonUtility::MemberName(const base::Field& field) {
    const auto* renamed = field.attributes.Find<SerializeToJsonAs>();
    return renamed ? renamed->alias : field.name;
}

std::pair<const base::Field*, base::Instance> JsonUtility::FindField(base::Instance object, std::string_view key,
                                                                     bool onlySerializable) {
    std::pair<const base::Field*, base::Instance> byName, byAlias;
    object.type->ForEachField(object.address, [&](const base::Field& field, base::Instance value) {
        // A field whose own name is the key goes to byName even if it has an alias, and wins over
        // an alias match found earlier. Within each group the first match stays.
        auto& match = field.name == key ? byName : byAlias;
        if (!match.first && (field.name == key || MemberName(field) == key) &&
            (!onlySerializable || IsSerializable(field)))
            match = {&field, value};
    });
    return byName.first ? byName : byAlias;
}

bool JsonUtility::WantsTypeMarker(const Type& type, const base::Field* field) {
    if (ReflectionUtility::FindInherited<EncodeInstanceTypeToJson>(type))
        return true;
    if (!field)
        return false;
    // The declared type counts here, and for a list its element type, because list elements are
    // written with the list's own field.
    const Type& declared = ReflectionUtility::Underlying(field->type());
    const bool isList = ReflectionUtility::IsListOrArray(declared);
    return field->attributes.Find<EncodeInstanceTypeToJson>() || field->attributes.Find<GenericObjectAttribute>() ||
           ReflectionUtility::IsAbstract(isList ? ReflectionUtility::GetArrayTypeElementType(declared) : declared);
}

} // namespace Halvern::inline Serialization
