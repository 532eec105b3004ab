#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// An event whose handlers can also be bound in scene data, to methods that their class describes:
///
///     "clicked": [{"object": "GameManager", "call": "EndDay"}, {"object": "Shop", "call": "ForceTab", "with": 4}]
class SceneEvent : public Event<> {
public:
    void ReadJson(const base::Json& json, base::JsonReader& reader);
};

/// Calls the described method of that name on the first component of the object that has one. Empty when none has.
Callback<> BindMethod(SceneObject& object, std::string_view method, const base::Json& argument);

} // namespace engine
