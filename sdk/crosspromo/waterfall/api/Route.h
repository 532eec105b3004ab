#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::CrossPromo::WaterfallSource::ApiConnector {

/// A server path with placeholders, "api/Whitelists/{productId}", and the values for them, keyed with their braces.
class Route {
public:
    explicit Route(std::string pattern, OrderedMap<std::string, std::string> parameters = {})
        : Pattern(std::move(pattern)), Parameters(std::move(parameters)) {}

    /// Throws ArgumentError for a placeholder without a value.
    std::string Build() const;
    std::string ToString() const { return Build(); }

    std::string Pattern;
    OrderedMap<std::string, std::string> Parameters;
};

} // namespace Halvern::CrossPromo::WaterfallSource::ApiConnector
