#pragma once

#include <string>
#include <string_view>

namespace engine {

/// How people in a place write numbers: only the decimal mark matters here, as no number the game shows is grouped.
struct NumberFormat {
    /// Of a language (ISO 639) as written in a country (ISO 3166): "," for "de" in "DE", "." for "en" in "US". A
    /// place that writes digits of its own keeps the "." beside ours, and one that is not known gets the ".".
    static NumberFormat Of(std::string_view language, std::string_view country);

    /// "12.5" as this place writes it, from the text that base::ToText or base::ToFixed give.
    std::string Write(std::string_view invariant) const;

    std::string decimalMark = ".";
};

} // namespace engine
