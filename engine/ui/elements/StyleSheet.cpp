/*
 * Parses a JSON document into a list of class rules, splits box shorthands into their sides, and
 * finds a class's rule by a scan from the front.
 */
#include "engine/ui/elements/StyleSheet.h"

#include "base/Errors.h"

#include <fmt/format.h>

namespace engine::elements {

std::shared_ptr<const StyleSheet> StyleSheet::FromJson(const base::Json& document) {
    auto sheet = std::make_shared<StyleSheet>();
    const base::Json* classes = document.Find("classes");
    if (!classes || !classes->IsObject())
        throw base::FormatError("a style sheet needs an object \"classes\"");
    for (const auto& [name, properties] : classes->AsObject()) {
        // One bad entry throws away the whole sheet, so a caller never gets a half-read one.
        if (!properties.IsObject())
            throw base::FormatError(fmt::format("classes/{}: not an object of style properties", name));
        sheet->rules.emplace_back(name, properties.AsObject());
    }
    return sheet;
}

std::vector<std::string> StyleSheet::Expand(const std::string& property) {
    if (property != "margin" && property != "padding")
        return {property};
    // So "margin" gives marginLeft, marginTop, marginRight and marginBottom.
    return {property + "Left", property + "Top", property + "Right", property + "Bottom"};
}

// Null when no rule has that name. The pointer leads into the sheet's own list, so it must not
// outlive the sheet.
const StyleSheet::Properties* StyleSheet::Find(std::string_view name) const {
    const auto rule = std::ranges::find(rules, name, &std::pair<std::string, Properties>::first);
    return rule == rules.end() ? nullptr : &rule->second;
}

} // namespace engine::elements
