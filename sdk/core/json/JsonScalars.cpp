#include "sdk/core/json/JsonScalars.h"

#include "base/math/Decimal.h"
#include "base/text/Numbers.h"
#include "base/text/Text.h"
#include "base/types/JsonReader.h"

#include <charconv>
#include <fmt/format.h>

namespace Halvern::inline Serialization {
namespace {

using base::DateTime, base::TicksPerSecond, base::TimeSpan;

constexpr std::string_view SortableDate = "yyyy-MM-ddTHH:mm:ss";

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::string Write(bool value) {
    return value ? "true" : "false";
}

bool Read(const std::string& text, bool& value) {
    const auto parsed = base::ParseBool(text);
    value = parsed.value_or(false);
    return parsed.has_value();
}

std::string Write(std::integral auto value) {
    return std::to_string(value);
}

bool Read(const std::string& text, std::integral auto& value) {
    return ParseWhole(base::Trim(text), value);
}

bool Read(const std::string& text, char16_t& value) {
    const std::u16string units = base::ToUtf16(text);
    std::uint16_t code = units.empty() ? 0 : units[0];
    const bool parsed = units.size() == 1 || Read(text, code);
    value = code;
    return parsed;
}

template <std::floating_point T>
std::string Write(T value) {
    if (!std::isfinite(value))
        return base::ToText(value);
    return fmt::format("{:.{}G}", double(value), std::same_as<T, float> ? 7 : 15);
}

/// Without what the invariant culture allows around a number: group commas, the currency sign, parentheses for a
/// negative one and a sign at the end.
std::string PlainNumber(const std::string& text) {
    std::string number = base::Trim(base::ReplaceAll(base::ReplaceAll(text, ",", ""), "¤", ""));
    if (number.starts_with('(') && number.ends_with(')'))
        number = '-' + number.substr(1, number.size() - 2);
    else if (number.ends_with('-') || number.ends_with('+'))
        std::rotate(number.begin(), number.end() - 1, number.end());
    return number;
}

template <std::floating_point T>
bool Read(const std::string& text, T& value) {
    const std::string number = PlainNumber(text);
    // from_chars also takes "inf" and "nan" in any spelling.
    return ParseWhole(number, value) && (std::isfinite(value) || number == base::ToText(value));
}

std::string Write(const base::Decimal& value) {
    return value.ToText();
}

bool Read(const std::string& text, base::Decimal& value) {
    const std::optional<base::Decimal> parsed = base::Decimal::Parse(PlainNumber(text));
    value = parsed.value_or(base::Decimal());
    return parsed.has_value();
}

std::string Write(const std::string& value) {
    return value;
}

bool Read(const std::string& text, std::string& value) {
    value = text;
    return true;
}

/// Cuts ".1234567" off the end of a time.
bool TakeFraction(std::string& text, std::int64_t& ticks) {
    const std::size_t dot = text.find('.', text.rfind(':'));
    if (dot == text.npos)
        return true;
    std::string digits = text.substr(dot + 1);
    text.resize(dot);
    digits.resize(7, '0');
    return ParseWhole(digits, ticks) && ticks >= 0;
}

std::string Write(DateTime value) {
    return value.Format(SortableDate);
}

bool Read(const std::string& text, DateTime& value) {
    const auto parsed = JsonScalars::ParseDateTime(text);
    value = parsed.value_or(DateTime());
    return parsed.has_value();
}

std::string Write(TimeSpan value) {
    const std::int64_t ticks = std::abs(value.ticks);
    const std::int64_t seconds = ticks / TicksPerSecond;
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", value.ticks < 0 ? "-" : "",
                       seconds >= 86400 ? fmt::format("{}.", seconds / 86400) : "", seconds / 3600 % 24,
                       seconds / 60 % 60, seconds % 60,
                       ticks % TicksPerSecond ? fmt::format(".{:07}", ticks % TicksPerSecond) : "");
}

/// "[-]d" or "[-][d.]hh:mm[:ss[.fffffff]]".
bool Read(const std::string& text, TimeSpan& value) {
    std::string rest = base::Trim(text);
    const bool negative = rest.starts_with('-');
    rest.erase(0, negative);
    std::int64_t fraction = 0;
    if (!TakeFraction(rest, fraction))
        return false;
    if (rest.find(':') != rest.npos && rest.find('.') == rest.npos)
        rest = "0." + rest;
    else if (rest.find(':') == rest.npos && rest.find('.') != rest.npos)
        return false;

    constexpr struct { std::uint32_t limit, seconds; } Units[] = {{10'000'000, 86400}, {24, 3600}, {60, 60}, {60, 1}};
    const std::vector<std::string> pieces = base::Split(base::ReplaceAll(rest, ".", ":"), ':');
    std::int64_t seconds = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::uint32_t count = 0;
        if (i >= std::size(Units) || !ParseWhole(pieces[i], count) || count >= Units[i].limit)
            return false;
        seconds += std::int64_t(count) * Units[i].seconds;
    }
    value.ticks = (seconds * TicksPerSecond + fraction) * (negative ? -1 : 1);
    return true;
}

struct Conversion {
    const std::type_info* type;
    bool bare;
    std::string (*write)(const void*);
    bool (*read)(const std::string&, void*);
};

template <class T>
constexpr Conversion ConversionOf = {&typeid(T), std::is_arithmetic_v<T> || std::same_as<T, base::Decimal>,
                                     [](const void* value) { return Write(*static_cast<const T*>(value)); },
                                     [](const std::string& text, void* value) {
                                         T parsed{};
                                         const bool succeeded = Read(text, parsed);
                                         *static_cast<T*>(value) = succeeded ? parsed : T();
                                         return succeeded;
                                     }};

constexpr Conversion Conversions[] = {
    ConversionOf<std::string>,  ConversionOf<bool>,          ConversionOf<std::int32_t>,  ConversionOf<float>,
    ConversionOf<double>,       ConversionOf<std::int64_t>,  ConversionOf<std::uint32_t>, ConversionOf<std::uint64_t>,
    ConversionOf<std::int16_t>, ConversionOf<std::uint16_t>, ConversionOf<std::int8_t>,   ConversionOf<std::uint8_t>,
    ConversionOf<char16_t>,     ConversionOf<DateTime>,      ConversionOf<TimeSpan>,      ConversionOf<base::Decimal>};

const Conversion* FindConversion(const Type& type) {
    const auto found = std::ranges::find_if(Conversions, [&](const Conversion& each) { return type.id == *each.type; });
    return found != std::end(Conversions) ? found : nullptr;
}

/// Cuts "Z" or "+02:00" off the end of a time.
std::optional<TimeSpan> TakeZone(std::string& text) {
    TimeSpan offset;
    if (text.ends_with('Z')) {
        text.pop_back();
        return offset;
    }
    const std::size_t sign = text.find_first_of("+-", text.find(':'));
    if (sign == text.npos || !Read(text.substr(sign + (text[sign] == '+')), offset))
        return std::nullopt;
    text.resize(sign);
    return offset;
}

} // namespace

bool JsonScalars::IsScalar(const Type& type) {
    return type.kind == Type::Kind::Enum || FindConversion(type);
}

bool JsonScalars::IsBare(const Type& type) {
    const Conversion* conversion = FindConversion(type);
    return conversion && conversion->bare;
}

std::string JsonScalars::ToText(base::Instance value) {
    if (value.type->kind == Type::Kind::Enum)
        return EnumName(*value.type, value.type->write(value.address).AsInteger());
    return FindConversion(*value.type)->write(value.address);
}

bool JsonScalars::Parse(const std::string& text, base::Instance value) {
    if (value.type->kind != Type::Kind::Enum)
        return FindConversion(*value.type)->read(text, value.address);
    const std::optional<int> number = ParseEnum(*value.type, text);
    if (number)
        base::JsonReader().Read(*number, value);
    return number.has_value();
}

std::optional<int> JsonScalars::ParseEnum(const Type& type, const std::string& text) {
    if (int number = 0; Read(text, number))
        return number;
    const std::int64_t* member = type.enumerators.Find(text);
    return member ? std::optional(int(*member)) : std::nullopt;
}

std::string JsonScalars::EnumName(const Type& type, std::int64_t number) {
    for (const auto& [name, each] : type.enumerators) {
        if (each == number)
            return name;
    }
    return std::to_string(number);
}

std::optional<DateTime> JsonScalars::ParseDateTime(std::string_view text) {
    std::string rest = base::Trim(text);
    const std::optional<TimeSpan> zone = TakeZone(rest);
    TimeSpan fraction;
    if (!TakeFraction(rest, fraction.ticks))
        return std::nullopt;
    for (const char* pattern : {SortableDate.data(), "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd",
                                "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy"}) {
        if (const auto parsed = DateTime::Parse(rest, pattern))
            return zone ? (*parsed + fraction - *zone).ToLocal() : *parsed + fraction;
    }
    return std::nullopt;
}

} // namespace Halvern::inline Serialization
