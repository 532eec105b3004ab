#pragma once

#include <string>

namespace Halvern::Metadata {

struct Culture {
    std::string name; ///< "pl-PL" or "pl"; empty for the invariant culture.
    std::string twoLetterIsoLanguageName = "iv";
};

/// The device's language and country, read once before the first scene. The game's own language does not reach it.
class SystemLocaleProvider {
public:
    static void Initialize();

    static const Culture& CultureInfo();
    /// The two-letter ISO 3166 code.
    static const std::string& RegionInfo();
};

} // namespace Halvern::Metadata
