#pragma once

#include "base/text/Numbers.h"

#include <variant>
#include <vector>

namespace base {

/// One value for a place in a format.
class FormatArgument {
public:
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(bool flag) : value(ToText(flag)) {}
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(number) {}

    /// The style is empty, "F2" or "0.00" for decimals, or "00" for leading zeros. Texts ignore it.
    std::string Text(std::string_view style) const;

private:
    std::variant<std::string, std::int64_t, float, double> value;
};

/// Fills a format that comes from data, such as a translated text. Places are {0}, {1:F2} and {0,-30}; a named place
/// such as {X} takes the first argument; {{ and }} are braces. Throws FormatError for a broken place or a missing
/// argument.
std::string Format(std::string_view format, const std::vector<FormatArgument>& arguments);

} // namespace base
