#pragma once

#include "engine/scene/Vocabulary.h"

#include <string>

namespace engine {

class Component;

/// A named node of the scene with a pose, ordered children and components. The scene owns it: hold it by Ref.
class SceneObject final : public base::Tracked {
public:
    /// An empty, active object; at the top of the main scene when no parent is given.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;

    /// From 0 to 31. Rays, collisions and touches select by it.
    int Layer() const { return layer; }
    void SetLayer(int value);

    /// This object and all its ancestors are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    /// Switching off disables the components below and ends their routines.
    void SetActive(bool value);

    /// Takes effect at the end of the frame and takes the children along.
    void Destroy();
    /// After that many seconds of game time.
    Routine DestroyAfter(float seconds);
    bool IsBeingDestroyed() const { return doomed || (parent && parent->IsBeingDestroyed()); }
    /// Moves the object to the top of the scene that is never unloaded.
    void KeepAcrossScenes();

    // Hierarchy

    /// None at the top of a scene.
    Ref<SceneObject> Parent() const;
    /// Makes it the last child. With keepWorldPose false the local pose is kept instead.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const { return children.at(index).get(); }
    /// A copy, so the hierarchy may change during a loop over it.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The nearest descendant of that name, active or not, or none; one that is being destroyed does not count.
    /// "Door/Handle" looks for each name within the last.
    Ref<SceneObject> Find(std::string_view path) const;

    // Pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(const Quat& value);
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return World().origin; }
    Quat Rotation() const;
    /// The product of the local scales above; exact unless a rotated child is stretched unevenly.
    Vec3 Scale() const;
    void SetPosition(Vec3 value);
    void SetRotation(const Quat& value);
    void SetPose(Vec3 position, const Quat& rotation);
    void LookAt(Vec3 point) { SetRotation(Quat::LookRotation(point - Position())); }

    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }
    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    /// From this object's space to the world.
    const Affine& World() const;

    // Components. T is a component class or an interface that one implements.

    /// On an active object the component is created and enabled inside the call.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> ref = component.get();
        Attach(std::move(component));
        return ref;
    }
    Ref<Component> Attach(std::unique_ptr<Component> component);
    std::vector<Ref<Component>> Components() const;

    /// The first on this object, or none.
    template <class T>
    Ref<T> Get() const {
        return First<T>(Reach::Self);
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParent() const {
        return First<T>(Reach::Ancestors);
    }
    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        return First<T>(includeInactive ? Reach::AllDescendants : Reach::ActiveDescendants);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return All<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        return All<T>(includeInactive ? Reach::AllDescendants : Reach::ActiveDescendants);
    }
    /// Calls the function with each of them in that order, without gathering them first, for a walk that runs every
    /// frame. The function must leave the hierarchy below as it is.
    template <class T, class Function>
    void ForEachInChildren(Function&& function, bool includeInactive = false) const {
        Visit(includeInactive ? Reach::AllDescendants : Reach::ActiveDescendants, [&](base::Tracked& component) {
            if (const auto match = Ref<T>::From(&component))
                function(match);
            return false;
        });
    }

    /// Calls the function for each active component of this object and logs what escapes.
    void Notify(const std::function<void(Component&)>& call);

private:
    friend class Scene;
    friend class SceneLoader;
    enum class Reach { Self, Ancestors, ActiveDescendants, AllDescendants };

    explicit SceneObject(std::string name);

    /// Stops, and gives true, as soon as the visitor does.
    bool Visit(Reach reach, const std::function<bool(base::Tracked&)>& visitor) const;

    template <class T>
    Ref<T> First(Reach reach) const {
        Ref<T> found;
        Visit(reach, [&](base::Tracked& component) { return bool(found = Ref<T>::From(&component)); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach) const {
        std::vector<Ref<T>> found;
        Visit(reach, [&](base::Tracked& component) {
            if (const auto match = Ref<T>::From(&component))
                found.push_back(match);
            return false;
        });
        return found;
    }

    void MoveUnder(SceneObject& newParent, bool keepWorldPose);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void MarkMoved();
    void NotifyHierarchyChanged();
    void EndLifetimes();

    std::string name;
    SceneObject* parent = nullptr; ///< Null only for the hidden root of a scene.
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One;
    mutable Affine world;
    mutable Quat worldRotation;
    mutable bool moved = true; ///< The world pose is stale, and so is that of every descendant.

    int layer = 0;
    bool activeSelf = true;
    bool active = true;
    bool loading = false; ///< Holds the hooks back until every field is filled.
    bool doomed = false;
};

} // namespace engine
