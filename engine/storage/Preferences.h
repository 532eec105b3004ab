#pragma once

#include <string>

namespace engine {

/// Small values by key that outlast the run. Changes reach the disk at the end of the frame. Main thread only.
/// A value of another kind than the one asked for, or out of its range, counts as missing.
class Preferences {
public:
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Writes the changes now; true when nothing is left unwritten. After a failure, which is logged once for the whole
    /// row of failures that it begins, the changes are tried again only once a value changes or a pause has passed.
    static bool Save();
    /// The last try of the run, pause or not. When it fails as well, one line says how many tries failed.
    static bool SaveBeforeQuitting();
};

} // namespace engine
