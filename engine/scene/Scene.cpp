/*
 * Owns the root object of each scene and drives components through starting, updating and
 * destruction. Schedule puts a component on the starting list first and, once it is started, on
 * the list of each phase it wants. RunPhase starts what is pending, calls the hooks and then drops
 * those no longer due. Destruction is queued during the frame and carried out by DestroyPending,
 * so that hooks do not lose objects under their feet. The lists hold Refs, which are checked
 * before use because their targets may be gone.
 */
#include "engine/scene/Scene.h"

#include "base/ProcessState.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

struct SceneState {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Ref<Component>> starting;
    // Indexed by Component::Phase. A component's listed flags tell which of these lists it is in,
    // which keeps it from being entered twice.
    std::array<std::vector<Ref<Component>>, 3> updating;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};
base::ProcessState<SceneState> state;

} // namespace

SceneObject& Scene::Root(std::string_view name) {
    for (const auto& root : state->roots) {
        // A doomed root is passed over, so a scene unloaded and loaded again in one frame gets a
        // new root instead of one about to go.
        if (root->name == name && !root->doomed)
            return *root;
    }
    return *state->roots.emplace_back(new SceneObject(std::string(name)));
}

SceneObject& Scene::MainRoot() {
    for (const auto& root : state->roots) {
        if (root->name != PersistentName && !root->doomed)
            return *root;
    }
    return Root(PersistentName);
}

std::vector<SceneObject*> Scene::Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& root : state->roots)
        roots.push_back(root.get());
    return roots;
}

void Scene::Load(std::string_view path) {
    // The name is what follows the last slash: "scenes/Shop" gives "Shop". Without a slash, rfind
    // returns npos, npos + 1 wraps to 0 and the whole path is the name.
    SceneLoader::LoadScene(Root(path.substr(path.rfind('/') + 1)), std::string(path));
}

void Scene::Unload(std::string_view name) {
    Root(name).Destroy();
}

std::vector<std::string> Scene::Names() {
    std::vector<std::string> names;
    for (const auto& root : state->roots)
        names.push_back(root->name);
    return names;
}

std::vector<Ref<SceneObject>> Scene::TopObjects(std::string_view sceneName) {
    for (const auto& root : state->roots) {
        if (root->name == sceneName)
            return root->Children();
    }
    return {};
}

Ref<SceneObject> Scene::Find(std::string_view path) {
    for (const auto& root : state->roots) {
        if (const auto found = root->Find(path))
            return found;
    }
    return {};
}

void Scene::Schedule(Component& component) {
    if (!component.started) {
        state->starting.push_back(component);
        return;
    }
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (component.wanted[phase] && !std::exchange(component.listed[phase], true))
            state->updating[phase].push_back(component);
    }
}

void Scene::StartPending() {
    auto& starting = state->starting;
    // Goes by index and rereads the size, because OnStarted may activate further components, which
    // are appended here and started in the same pass.
    for (std::size_t index = 0; index < starting.size(); ++index) {
        Component* component = starting[index].Get();
        // An inactive component is dropped, not kept waiting; RefreshActive queues it again when
        // it becomes active. One queued twice is stopped by its started flag.
        if (!component || !component->active || component->started || component->IsBeingDestroyed())
            continue;
        // Set before Schedule, which would otherwise put the component back on the starting list,
        // and before the hook, so that SetUpdating works inside it.
        component->started = true;
        Schedule(*component);
        base::CallAndLog([&] { component->OnStarted(); });
    }
    starting.clear();
}

void Scene::RunPhase(Component::Phase phase, void (Component::*hook)()) {
    StartPending();
    auto& list = state->updating[phase];
    const auto isDue = [phase](const Component* component) {
        return component && component->active && component->wanted[phase];
    };
    // The count is fixed beforehand: what a hook adds to this list waits for the phase's next run.
    // Access by index survives the list's growth.
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        if (Component* component = list[index].Get(); isDue(component))
            base::CallAndLog([&] { (component->*hook)(); });
    }
    // Removal waits until the hooks are done, so indices stay valid above. A component disabled
    // and enabled again within the phase is still listed and keeps its one entry.
    std::erase_if(list, [&](const Ref<Component>& component) {
        const bool stays = isDue(component.Get());
        if (component)
            component->listed[phase] = stays;
        return !stays;
    });
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    // FindAll returns a separate list, so hooks may change the scene meanwhile. Each entry is
    // checked again, as an earlier call may have disabled or destroyed it.
    for (const auto& component : FindAll<Component>()) {
        if (component && component->active)
            base::CallAndLog([&] { call(*component); });
    }
}

void Scene::DestroyAtFrameEnd(SceneObject& object) {
    state->doomedObjects.push_back(object);
}

void Scene::RemoveAtFrameEnd(Component& component) {
    state->doomedComponents.push_back(component);
}

void Scene::DestroyPending() {
    // Hooks run here may doom more. Taking each queue by exchange leaves an empty one for them,
    // and the loop repeats until both stay empty.
    while (!state->doomedObjects.empty() || !state->doomedComponents.empty()) {
        // The memory outlasts the coroutines, whose locals may still point into it.
        std::vector<std::unique_ptr<base::Tracked>> remains;
        for (const auto& component : std::exchange(state->doomedComponents, {})) {
            if (component)
                remains.push_back(RemoveNow(*component));
        }
        for (const auto& object : std::exchange(state->doomedObjects, {})) {
            if (object)
                remains.push_back(DestroyNow(*object));
        }
        base::EndOrphanedCoroutines();
    }
}

std::unique_ptr<base::Tracked> Scene::RemoveNow(Component& component) {
    // The hooks run while the component is still in its object and Refs to it still work. Only
    // then does its lifetime end.
    component.Finish();
    component.routines.End();
    component.EndLifetime();
    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership is moved out before the erasure, which would otherwise free the component at once.
    // The caller decides how long the memory stays.
    std::unique_ptr<Component> removed = std::move(*place);
    siblings.erase(place);
    return removed;
}

std::unique_ptr<base::Tracked> Scene::DestroyNow(SceneObject& object) {
    // Deactivating the whole tree first lets every OnDisabled run before the first OnDestroyed.
    // The search below includes inactive objects, since they may hold components created earlier.
    object.SetActive(false);
    for (const auto& component : object.GetAllInChildren<Component>(true))
        component->Finish();
    object.EndLifetimes();
    if (object.parent)
        return object.Detach();

    const auto place = std::ranges::find(state->roots, &object, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> root = std::move(*place);
    state->roots.erase(place);
    return root;
}

void Scene::Clear() {
    // Everything is disabled before anything goes, so that a component can still reach what it subscribed to.
    for (SceneObject* root : Roots())
        root->SetActive(false);
    for (SceneObject* root : Roots())
        root->Destroy();
    DestroyPending();
}

} // namespace engine
