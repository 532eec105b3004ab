#pragma once

#include "base/DateTime.h"
#include "base/math/Decimal.h"
#include "base/types/Type.h"
#include "sdk/core/Vocabulary.h"

namespace Halvern::inline Serialization {

/// The values that the JSON library holds as one text: booleans, numbers (base::Decimal among them), characters, texts,
/// dates, time spans and enumerations. No conversion depends on the device's locale.
class JsonScalars {
public:
    static bool IsScalar(const Type& type);
    /// Whether it stands in JSON without quotes. Enumerations do not count.
    static bool IsBare(const Type& type);

    /// Not escaped. Floats keep 7 digits and doubles 15; a character gives its code, an enumerator its name.
    static std::string ToText(base::Instance value);
    /// On failure the value is zero, but an enumeration keeps what it had. "1,5" is 15: commas group digits.
    static bool Parse(const std::string& text, base::Instance value);

    /// From a member's name or any whole number.
    static std::optional<int> ParseEnum(const Type& type, const std::string& text);
    static std::string EnumName(const Type& type, std::int64_t number);
    static std::optional<base::DateTime> ParseDateTime(std::string_view text);
};

} // namespace Halvern::inline Serialization
