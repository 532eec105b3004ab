/*
 * Fills a path pattern in one pass from left to right, copying the text between placeholders
 * unchanged.
 */
#include "sdk/crosspromo/waterfall/api/Route.h"

#include <regex>

namespace Halvern::CrossPromo::WaterfallSource::ApiConnector {

std::string Route::Build() const {
    static const std::regex placeholder(R"(\{\w+\})", std::regex::optimize);
    std::string built;
    auto last = Pattern.cbegin();
    for (std::sregex_iterator at(Pattern.cbegin(), Pattern.cend(), placeholder), end; at != end; ++at) {
        const std::string key = at->str();
        const std::string* value = Parameters.Find(key);
        if (!value)
            throw base::ArgumentError("The given key '" + key + "' was not present in the dictionary.");
        built.append(last, (*at)[0].first).append(*value);
        // Moves past the placeholder, so inserted text is not searched again:
        // "api/Whitelists/{productId}" with "42" for "{productId}" becomes "api/Whitelists/42".
        last = (*at)[0].second;
    }
    return built.append(last, Pattern.cend());
}

} // namespace Halvern::CrossPromo::WaterfallSource::ApiConnector
