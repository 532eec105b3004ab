/*
 * Makes identifiers of a wanted length, either picked at random or counted upwards with the last
 * character changing fastest.
 */
#include "sdk/core/utility/SimpleGuid.h"

#include "base/Errors.h"
#include "base/Random.h"

namespace Halvern::inline Utility {

std::string SimpleGuid::NewGuid(std::size_t length) {
    std::string guid(length, ' ');
    std::ranges::generate(guid, [] { return base::Random::Pick(Chars); });
    return guid;
}

std::string SimpleGuid::NextGuid(std::string previous, int maxLength) {
    // The rightmost character that isn't 'z' goes up by one and those after it return to '0':
    // "A9zz" becomes "AA00". An empty text has no such character and gives "0".
    const std::size_t place = previous.find_last_not_of(Chars.back());
    if (place == previous.npos) {
        if (maxLength >= 1 && int(previous.size()) >= maxLength)
            throw base::Error("Unable to create next guid within provided length.");
        return FirstGuid(previous.size() + 1);
    }
    // A character that is not one of ours gives npos, and so counts as one before '0'.
    previous[place] = Chars[Chars.find(previous[place]) + 1];
    std::fill(previous.begin() + place + 1, previous.end(), '0');
    return previous;
}

std::string SimpleGuid::NextGuidOfLength(const std::string& previous, int length) {
    // With length 3, "zz" gives "000", but "zzz" throws.
    return previous.empty() || int(previous.size()) < length ? FirstGuid(length) : NextGuid(previous, length);
}

} // namespace Halvern::inline Utility
