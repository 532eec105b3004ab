#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Owns every scene object and runs the components' hooks. Objects stand in named scenes; the first one loaded is the
/// main scene, where new objects go.
class Scene {
public:
    static constexpr std::string_view PersistentName = "Persistent";

    /// Adds the scene of that resource, "scenes/Shop" say, under the name "Shop". Throws AssetError.
    static void Load(std::string_view path);
    /// Adds an empty scene, unless there is one of that name.
    static void Create(std::string_view name) { Root(name); }
    /// Destroys the scene's objects at the end of the frame.
    static void Unload(std::string_view name);
    static std::vector<std::string> Names();
    static std::vector<Ref<SceneObject>> TopObjects(std::string_view sceneName);
    /// Makes the object a top object of that scene.
    static void MoveTo(std::string_view sceneName, SceneObject& object) { object.MoveUnder(Root(sceneName), true); }

    /// Looks in every scene, as SceneObject::Find does. Slow: keep the result.
    static Ref<SceneObject> Find(std::string_view path);
    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : Roots()) {
            const auto more = root->GetAllInChildren<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }
    template <class T>
    static Ref<T> FindFirst(bool includeInactive = false) {
        for (const SceneObject* root : Roots()) {
            if (const Ref<T> found = root->GetInChildren<T>(includeInactive))
                return found;
        }
        return {};
    }

    // For the frame loop. Each update first starts the components that are due.

    static void FixedUpdate() { RunPhase(Component::FixedUpdate, &Component::OnFixedUpdate); }
    static void Update() { RunPhase(Component::Update, &Component::OnUpdate); }
    static void LateUpdate() { RunPhase(Component::LateUpdate, &Component::OnLateUpdate); }
    static void StartPending();
    static void DestroyPending();
    /// Calls the function for every active component and logs what escapes.
    static void Broadcast(const std::function<void(Component&)>& call);
    /// Destroys everything now.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static SceneObject& Root(std::string_view name);
    static SceneObject& MainRoot();
    static std::vector<SceneObject*> Roots();
    static void Schedule(Component& component);
    static void RunPhase(Component::Phase phase, void (Component::*hook)());
    static void DestroyAtFrameEnd(SceneObject& object);
    static void RemoveAtFrameEnd(Component& component);
    static std::unique_ptr<base::Tracked> DestroyNow(SceneObject& object);
    static std::unique_ptr<base::Tracked> RemoveNow(Component& component);
};

} // namespace engine
