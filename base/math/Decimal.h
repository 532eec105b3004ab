#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// A decimal fraction kept exactly, as money and configuration write it: a whole number of up to 96 bits and a count
/// of places after the point, from 0 to 28. It keeps its places, so 1.50 stays "1.50", yet equals 1.5.
struct Decimal {
    static constexpr int MaxScale = 28;

    Decimal() = default;
    Decimal(std::int64_t whole);

    /// Digits with an optional sign, point and exponent: "-12.50", ".5", "2E3". More places than MaxScale, or more
    /// digits than fit, are rounded half to even. None when the text is not such a number or the value is too large.
    static std::optional<Decimal> Parse(std::string_view text);
    /// All its places, no exponent, and no sign on zero: "-12.50", "0.000".
    std::string ToText() const;

    bool operator==(const Decimal& other) const;

    unsigned __int128 mantissa = 0; ///< Below 2 to the 96th.
    int scale = 0;                  ///< Places after the point.
    bool negative = false;
};

} // namespace base
