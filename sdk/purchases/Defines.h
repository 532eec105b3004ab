#pragma once

#include <map>
#include <string>

namespace Halvern::InAppPurchases {

struct Defines {
    /// The first word of the module's log lines.
    static constexpr char Tag[] = "InAppPurchases";

    /// ISO 3166-1, for stores that report the other form: "GB" gives "GBR", and back.
    static const std::map<std::string, std::string>& CountryCodesByAlpha2();
    static const std::map<std::string, std::string>& CountryCodesByAlpha3();
};

} // namespace Halvern::InAppPurchases
