/*
 * Loads a template's description on construction and leaves the building of instances to
 * SceneLoader.
 */
#include "engine/scene/Template.h"

#include "engine/scene/SceneLoader.h"

namespace engine {

Template::Template(std::string_view path) : path(path), description(Resources::LoadJson(path)) {}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const {
    return SceneLoader::Instantiate(*this, parent, {});
}

Ref<SceneObject> Template::Instantiate(Vec3 position, const Quat& rotation, Ref<SceneObject> parent) const {
    // Runs while the object is still loading, so hooks already see this pose.
    return SceneLoader::Instantiate(*this, parent, [&](SceneObject& object) { object.SetPose(position, rotation); });
}

// Null gives an empty template, which Instantiate refuses with a NoneError.
void Template::ReadJson(const base::Json& json, base::JsonReader&) {
    *this = json.IsNull() ? Template() : Template(json.AsText());
}

} // namespace engine
