#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A recipe for an object and everything below it. In data it is the path of the template's file.
class Template {
public:
    Template() = default;
    /// From path + ".json".
    explicit Template(std::string_view path);

    explicit operator bool() const { return description != nullptr; }
    const std::string& Path() const { return path; }
    /// The last part of the path, which instances take as their name unless the file gives one.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    bool operator==(const Template&) const = default;

    /// The instance's components are created and enabled inside the call, and started before their first update.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const;
    /// At a pose in the world.
    Ref<SceneObject> Instantiate(Vec3 position, const Quat& rotation, Ref<SceneObject> parent = {}) const;

    /// The T on the instance's top object.
    template <class T>
    Ref<T> Instantiate(Ref<SceneObject> parent = {}) const {
        return Instantiate(parent)->Get<T>();
    }
    template <class T>
    Ref<T> Instantiate(Vec3 position, const Quat& rotation, Ref<SceneObject> parent = {}) const {
        return Instantiate(position, rotation, parent)->Get<T>();
    }

    void ReadJson(const base::Json& json, base::JsonReader&);

private:
    std::string path;
    std::shared_ptr<const base::Json> description;
};

} // namespace engine
