#pragma once

#include <string>

namespace Halvern::inline Utility {

/// Short identifiers, random or counted in base 62.
class SimpleGuid {
public:
    static constexpr std::string_view Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    /// Main thread only.
    static std::string NewGuid(std::size_t length);
    static std::string FirstGuid(std::size_t length) { return std::string(length, '0'); }
    /// After "zz" comes "000", or an error when that would pass a maximum length of 1 or more.
    static std::string NextGuid(std::string previous, int maxLength = -1);
    static std::string NextGuidOfLength(const std::string& previous, int length);
};

} // namespace Halvern::inline Utility
