/*
 * Writes and reads numbers as text without regard to the locale. Shortest and Fixed do the
 * writing, and Fixed hands infinities and NaN to Shortest. The numeric parsers share Parse, which
 * gives nothing unless the whole trimmed text is one finite number.
 */
#include "base/text/Numbers.h"

#include "base/text/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace base {
namespace {

template <class T>
std::string Shortest(T value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Comparing with 0 also catches negative zero, which would otherwise come out as "-0".
    return value == 0 ? "0" : ToUpper(fmt::format("{}", value));
}

template <class T>
std::string Fixed(T value, int decimals) {
    if (!std::isfinite(value))
        return Shortest(value);
    // Room for any double written without an exponent: the largest has 309 digits, and the
    // smallest have over 300 zeros after the point.
    char buffer[400];
    const std::string_view text(buffer,
                                std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed).ptr);
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string fraction(text.substr(std::min(point + 1, text.size())));
    // One digit more than asked for is kept, and it alone decides the rounding.
    fraction.resize(decimals + 1, '0');

    // The leading 0 gives a carry somewhere to go. For 9.996 with two decimals, "0999" is raised
    // to "1000" and the point makes it "10.00"; an unused 0 is erased below.
    std::string digits = "0" + std::string(text.substr(0, point)) + fraction.substr(0, decimals);
    if (fraction.back() >= '5') {
        const std::size_t raised = digits.find_last_not_of('9');
        ++digits[raised];
        std::fill(digits.begin() + raised + 1, digits.end(), '0');
    }
    // A value that rounds to nothing loses its sign, so -0.001 with two decimals gives "0.00".
    // This must be tested before the point goes in, as the point would count as a digit other than
    // 0.
    const bool negative = value < 0 && digits.find_first_not_of('0') != digits.npos;
    if (digits[0] == '0')
        digits.erase(0, 1);
    if (decimals > 0)
        digits.insert(digits.size() - decimals, ".");
    return negative ? "-" + digits : digits;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* end = trimmed.data() + trimmed.size();
    // from_chars takes no plus sign, so one is skipped; "+-5" must not slip through as -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    T value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + plus, end, value);
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

std::string ToText(float value) {
    return Shortest(value);
}

std::string ToText(double value) {
    return Shortest(value);
}

std::string ToFixed(float value, int decimals) {
    return Fixed(value, decimals);
}

std::string ToFixed(double value, int decimals) {
    return Fixed(value, decimals);
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace base
