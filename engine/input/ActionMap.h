#pragma once

#include "engine/scene/Vocabulary.h"

#include <string>

namespace engine {

/// Something the player can do along two axes, whichever control they use for it.
class InputAction {
public:
    explicit InputAction(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    /// That of the binding that is pushed furthest; zero while disabled.
    Vec2 Value() const;

    bool enabled = false;

private:
    friend class ActionMap;

    struct KeyPart {
        std::string key;
        Vec2 direction;
    };
    /// A stick, or else a composite of keys.
    struct Binding {
        std::string stick;
        std::vector<KeyPart> keys;
    };

    std::string name;
    std::vector<Binding> bindings;
};

/// Named actions and their bindings. They start disabled.
class ActionMap {
public:
    /// Takes one map from a document of this form; throws base::FormatError.
    ///
    ///     {"maps": [{"name": "Player", "actions": [{"name": "Move"}], "bindings": [
    ///         {"action": "Move", "path": "<Gamepad>/rightStick"},
    ///         {"action": "Move", "isComposite": true},
    ///         {"action": "Move", "isPartOfComposite": true, "name": "up", "path": "<Keyboard>/w"}]}]}
    ActionMap(const base::Json& document, std::string_view mapName);

    /// Throws base::FormatError when there is none.
    InputAction& Action(std::string_view name);
    void SetEnabled(bool enabled);

private:
    void Bind(const base::Json& binding);

    std::vector<InputAction> actions;
};

} // namespace engine
