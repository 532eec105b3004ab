/*
 * Moves a component through created, enabled, disabled and destroyed, setting each flag before its
 * hook runs so that a call from inside the hook sees the new state. Starting and updates are left
 * to Scene, to which a component that becomes active is handed.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

#include <utility>

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshActive();
}

void Component::Remove() {
    if (!std::exchange(doomed, true))
        Scene::RemoveAtFrameEnd(*this);
}

void Component::SetUpdating(bool updating) {
    wanted[Update] = updating;
    // Before the start there is nothing to do, since StartPending schedules by the wanted flags.
    if (updating && active && started)
        Scene::Schedule(*this);
}

void Component::CreateIfDue() {
    if (created || !object->IsActive())
        return;
    created = true;
    base::CallAndLog([&] { OnCreated(); });
}

void Component::RefreshActive() {
    const bool shouldBeActive = created && enabled && object->IsActive();
    if (active == shouldBeActive)
        return;
    active = shouldBeActive;
    if (active)
        Scene::Schedule(*this);
    base::CallAndLog([&] { active ? OnEnabled() : OnDisabled(); });
}

void Component::Finish() {
    // Disabling first puts OnDisabled before OnDestroyed.
    SetEnabled(false);
    if (std::exchange(created, false))
        base::CallAndLog([&] { OnDestroyed(); });
}

} // namespace engine
