#pragma once

#include "base/text/Text.h"

#include <map>
#include <string>

namespace Halvern::InAppPurchases {

/// Reads "key:value" items. A value may hold further colons, and the last item of a key counts.
inline std::map<std::string, std::string> ReadSaveString(std::string_view text, char separator) {
    std::map<std::string, std::string> values;
    for (const std::string& item : base::Split(text, separator)) {
        if (const std::size_t colon = item.find(':'); colon != item.npos)
            values[item.substr(0, colon)] = item.substr(colon + 1);
    }
    return values;
}

} // namespace Halvern::InAppPurchases
