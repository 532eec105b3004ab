#pragma once

#include "base/Json.h"

#include <memory>

namespace engine::elements {

/// Looks by class: each rule names a class and the style properties that an element with that class takes. Later
/// rules win over earlier ones, and what code sets on an element wins over every rule.
///
///     {"classes": {"confirm-button": {"background": "#2e7d32", "margin": 2}}}
class StyleSheet {
public:
    using Properties = base::Json::Object;

    /// Throws FormatError for a value that is not an object of objects.
    static std::shared_ptr<const StyleSheet> FromJson(const base::Json& document);
    /// The property names that a shorthand such as "margin" stands for; the name itself otherwise.
    static std::vector<std::string> Expand(const std::string& property);

    const std::vector<std::pair<std::string, Properties>>& Rules() const { return rules; }
    const Properties* Find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Properties>> rules;
};

} // namespace engine::elements
