#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

// Numbers as text, always with "." and never in the device's locale.
namespace base {

/// The shortest text that reads back as the same number: "0.99", "750", "1E+20", "NaN", "-Infinity".
std::string ToText(float value);
std::string ToText(double value);
/// "True" or "False".
std::string ToText(std::same_as<bool> auto value) {
    return value ? "True" : "False";
}
template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToText(T value) {
    return std::to_string(value);
}

/// With that many decimals. The decimal text is what is rounded, halves away from zero: 2.675f gives "2.68".
std::string ToFixed(float value, int decimals = 2);
std::string ToFixed(double value, int decimals = 2);

/// To the nearest whole number, halves to the even one.
int RoundToInt(float value);

/// The whole text must be a finite number, apart from white space around it. ".5" and "5." are.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// "true" or "false" in any case, apart from white space around it.
std::optional<bool> ParseBool(std::string_view text);

} // namespace base
