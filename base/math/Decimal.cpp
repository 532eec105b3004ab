/*
 * Turns text into an exact mantissa and scale and back. Parse gathers the digits as text, so that
 * RoundOff can shorten them in decimal before ToWide makes the number. Text that is no number and
 * values too large both come back as none.
 */
#include "base/math/Decimal.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <tuple>

namespace base {
namespace {

using Wide = unsigned __int128;

constexpr Wide Largest = (Wide(1) << 96) - 1;
constexpr std::size_t MostDigits = 29; // Largest has 29 digits.

std::optional<Wide> ToWide(std::string_view digits) {
    Wide value = 0;
    for (const char digit : digits) {
        // The value is at most Largest before this step, so ten times it still fits in 128 bits.
        value = value * 10 + Wide(digit - '0');
        if (value > Largest)
            return std::nullopt;
    }
    return value;
}

/// Drops the last `drop` digits, rounding half to even; the result may gain a digit ("99" to "10" with a carry).
std::string RoundOff(const std::string& digits, std::size_t drop) {
    if (drop == 0)
        return digits;
    std::string kept = drop >= digits.size() ? "0" : digits.substr(0, digits.size() - drop);
    // Dropping more digits than there are pads with zeros: "7" with 3 dropped removes "007", which
    // rounds to "0".
    const std::string removed =
        drop > digits.size() ? std::string(drop - digits.size(), '0') + digits : digits.substr(digits.size() - drop);
    const bool aboveHalf =
        removed[0] > '5' || (removed[0] == '5' && removed.find_first_not_of('0', 1) != std::string::npos);
    const bool half = removed[0] == '5' && !aboveHalf;
    // A tie goes to the even digit: "25" less one digit gives "2", "35" gives "4", but "251" less
    // two gives "3".
    if (aboveHalf || (half && (kept.back() - '0') % 2 == 1)) {
        std::size_t at = kept.size();
        while (at > 0 && kept[at - 1] == '9')
            kept[--at] = '0';
        if (at == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[at - 1];
    }
    return kept;
}

} // namespace

Decimal::Decimal(std::int64_t whole)
    : mantissa(whole < 0 ? Wide(-(whole + 1)) + 1 : Wide(whole)), negative(whole < 0) {}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    Decimal result;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        result.negative = text[at++] == '-';

    std::string digits;
    std::int64_t exponent = 0;
    bool anyDigit = false, pointSeen = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            anyDigit = true;
            // Leading zeros are not stored, yet those after the point still count as places:
            // "0.05" gives "5" with exponent -2.
            if (!digits.empty() || c != '0')
                digits += c;
            if (pointSeen)
                --exponent;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (at < text.size()) {
        if (text[at] != 'e' && text[at] != 'E')
            return std::nullopt;
        std::string_view rest = text.substr(at + 1);
        // from_chars takes a minus sign but no plus.
        if (rest.starts_with('+'))
            rest.remove_prefix(1);
        int given = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), given);
        if (rest.empty() || error != std::errc() || end != rest.data() + rest.size())
            return std::nullopt;
        exponent += given;
    }

    if (digits.empty()) {
        // Zero keeps its places, so "0.000" has scale 3.
        result.scale = int(std::clamp<std::int64_t>(-exponent, 0, MaxScale));
        return result;
    }
    if (exponent > 0) {
        // Tested before the zeros are added, so a huge exponent cannot build a huge string.
        if (digits.size() + std::size_t(exponent) > MostDigits)
            return std::nullopt;
        digits.append(std::size_t(exponent), '0');
        exponent = 0;
    }
    std::int64_t scale = -exponent;
    std::size_t drop = scale > MaxScale ? std::size_t(scale - MaxScale) : 0;
    drop = std::max(drop, digits.size() > MostDigits ? digits.size() - MostDigits : 0);
    // A number of 29 digits can still exceed Largest, and then one more place goes. Each round
    // starts from the full digits, so nothing is rounded twice. A 9 with 28 nines after the point
    // fails at first, then becomes 10 with 27 places.
    for (;; ++drop) {
        // Only places after the point may go; dropping whole digits would change the size of the
        // value.
        if (std::int64_t(drop) > scale)
            return std::nullopt;
        if (const std::optional<Wide> value = ToWide(RoundOff(digits, drop))) {
            result.mantissa = *value;
            result.scale = int(scale - std::int64_t(drop));
            return result;
        }
    }
}

std::string Decimal::ToText() const {
    std::string digits;
    for (Wide rest = mantissa; rest > 0; rest /= 10)
        digits.insert(digits.begin(), char('0' + int(rest % 10)));
    // Leaves at least one digit before the point: mantissa 5 with scale 2 becomes "005", then
    // "0.05". Zero, which has no digits yet, becomes "0".
    if (digits.size() < std::size_t(scale) + 1)
        digits.insert(0, std::size_t(scale) + 1 - digits.size(), '0');
    if (scale > 0)
        digits.insert(digits.size() - std::size_t(scale), ".");
    return negative && mantissa != 0 ? "-" + digits : digits;
}

bool Decimal::operator==(const Decimal& other) const {
    // Strips trailing zeros, so 1.50 and 1.5 both become 15 with one place, and ignores the sign
    // of zero.
    const auto reduced = [](Decimal value) {
        while (value.scale > 0 && value.mantissa % 10 == 0) {
            value.mantissa /= 10;
            --value.scale;
        }
        return std::tuple(value.mantissa != 0 && value.negative, value.mantissa, value.scale);
    };
    return reduced(*this) == reduced(other);
}

} // namespace base
