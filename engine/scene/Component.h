#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class Collider;

/// A behaviour on a scene object. Add one in scene data or with SceneObject::Add; the object owns it.
///
/// Its fields are filled from data before any hook runs. When objects become active together, all their components are
/// created, then all are enabled, and each is started before its first update. What escapes a hook is logged.
class Component : public base::Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet known in the constructor.
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object.
    bool IsActive() const { return active; }

    /// Removes this component alone, at the end of the frame.
    void Remove();
    bool IsBeingDestroyed() const { return doomed || object->IsBeingDestroyed(); }

    /// Ends every routine that is a member of this component.
    void StopRoutines() { routines.Renew(); }
    const base::Life& RoutineLife() const { return routines.Current(); }

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Only if it was created.
    virtual void OnDestroyed() {}

    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// The object or an ancestor moved. Only note it here and change nothing in the scene. It is not called again until
    /// somebody has read the object's world pose, and only while the component is active.
    virtual void OnMoved() {}
    /// The object or an ancestor got another parent or place among its siblings. Called whether active or not.
    virtual void OnHierarchyChanged() {}
    virtual void OnLayerChanged() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

protected:
    /// Switches OnUpdate off and on, so that something that is mostly idle costs nothing per frame.
    void SetUpdating(bool updating);

private:
    friend class SceneObject;
    friend class Scene;
    enum Phase { Update, LateUpdate, FixedUpdate, PhaseCount };

    // A component that does not override one of these leaves that list at its first turn.
    virtual void OnUpdate() { wanted[Update] = false; }
    /// After updates, routines, tweens and animation.
    virtual void OnLateUpdate() { wanted[LateUpdate] = false; }
    /// Before each physics step.
    virtual void OnFixedUpdate() { wanted[FixedUpdate] = false; }

    void CreateIfDue();
    void RefreshActive();
    void Finish();

    SceneObject* object = nullptr;
    base::Lifespan routines;
    bool enabled = true;
    bool created = false;
    bool active = false;
    bool started = false;
    bool doomed = false;
    bool wanted[PhaseCount] = {true, true, true};
    bool listed[PhaseCount] = {};
};

} // namespace engine
