/*
 * Reads named actions and their bindings from a JSON document and works out each action's current
 * direction from Input. The constructor creates all actions before Bind attaches controls to them
 * by name. Value keeps no state of its own and asks Input anew on each call.
 */
#include "engine/input/ActionMap.h"

#include "base/Json.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

Vec2 DirectionOf(const std::string& part) {
    const base::OrderedMap<std::string, Vec2> directions{
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    if (const Vec2* direction = directions.Find(part))
        return *direction;
    throw base::FormatError("a composite has no part called " + part);
}

} // namespace

Vec2 InputAction::Value() const {
    Vec2 furthest;
    for (const Binding& binding : bindings) {
        Vec2 pressed;
        for (const KeyPart& part : binding.keys)
            pressed += Input::KeyHeld(part.key) ? part.direction : Vec2();
        // Opposite keys cancel out, and up with right gives about (0.71, 0.71), so a diagonal is
        // no longer than a single key.
        const Vec2 value = binding.keys.empty() ? Input::Stick(binding.stick) : pressed.Normalized();
        // On equal lengths the earlier binding wins.
        if (value.SquaredLength() > furthest.SquaredLength())
            furthest = value;
    }
    return enabled ? furthest : Vec2();
}

ActionMap::ActionMap(const base::Json& document, std::string_view mapName) {
    const auto& maps = document["maps"].AsArray();
    const auto map = std::ranges::find_if(maps, [&](const base::Json& each) { return each["name"] == mapName; });
    if (map == maps.end())
        throw base::FormatError(fmt::format("there is no action map called {}", mapName));
    // Bind looks actions up by name, so they must all exist first. Nothing is added later, so
    // references from Action are not moved by growth.
    for (const base::Json& action : (*map)["actions"].AsArray())
        actions.emplace_back(action["name"].AsText());
    for (const base::Json& binding : (*map)["bindings"].AsArray())
        Bind(binding);
}

void ActionMap::Bind(const base::Json& binding) {
    auto& bindings = Action(binding["action"].AsText()).bindings;
    if (binding["isComposite"] == true) {
        bindings.emplace_back();
    } else if (binding["isPartOfComposite"] == true && !bindings.empty()) {
        // A part joins the action's latest binding, so it must follow its composite in the
        // document. "<Keyboard>/w" is stored as "w", the form Input uses; a path without a slash
        // is kept whole.
        const std::string& path = binding["path"].AsText();
        bindings.back().keys.push_back({path.substr(path.find('/') + 1), DirectionOf(binding["name"].AsText())});
    } else {
        bindings.push_back({binding["path"].AsText()});
    }
}

InputAction& ActionMap::Action(std::string_view name) {
    const auto found = std::ranges::find(actions, name, &InputAction::Name);
    if (found == actions.end())
        throw base::FormatError(fmt::format("there is no action called {}", name));
    return *found;
}

void ActionMap::SetEnabled(bool enabled) {
    for (InputAction& action : actions)
        action.enabled = enabled;
}

} // namespace engine
