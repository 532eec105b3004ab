/*
 * Looks up text by key in a borrowed set of values and turns it into flags or lists, treating a
 * missing set like a missing key.
 */
#pragma once

#include "base/text/Text.h"
#include "sdk/services/firebase/IFirebaseRemoteConfigService.h"

namespace Halvern::BusinessLogic {

/// Reads the remote values, if any have arrived.
struct RemoteSettings {
    const std::string* Find(const std::string& key) const { return values ? values->Find(key) : nullptr; }

    bool Flag(const std::string& key, bool whenAbsent = false) const {
        const std::string* text = Find(key);
        // Only "true", in any letter case, counts as set. A value of "1" reads false, even where
        // whenAbsent is true.
        return text ? base::ToUpper(*text) == "TRUE" : whenAbsent;
    }

    /// Comma-separated.
    std::vector<std::string> List(const std::string& key) const {
        std::vector<std::string> items;
        for (const std::string& item : base::Split(Find(key) ? *Find(key) : "", ',')) {
            // "5,,10" gives two items, "5" and "10".
            if (!item.empty())
                items.push_back(base::Trim(item));
        }
        return items;
    }

    const Firebase::RemoteValues* values = nullptr;
};

} // namespace Halvern::BusinessLogic
