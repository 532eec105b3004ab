/*
 * Keeps the scene as a tree in which each object owns its children and components, and changes
 * spread downwards. Pose setters only mark the subtree stale through MarkMoved; World recomputes
 * from the parent when someone asks. For activity, SpreadActive first updates the flags and
 * gathers the components concerned, and RefreshActive then calls them. A scene's hidden root is
 * the one object without a parent, and Parent, Path and SetParent keep it out of sight.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace engine {
namespace {

// For a local scale under a new parent: world scale 6 under 2 gives 3. A parent flattened to 0 on
// an axis allows no quotient, so the old local value is kept there.
float DivideOrKeep(float value, float divisor, float kept) {
    return std::abs(divisor) > 1e-9f ? value / divisor : kept;
}

} // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& above = parent ? *parent : Scene::MainRoot();
    SceneObject& object = *above.children.emplace_back(new SceneObject(std::move(name)));
    object.parent = &above;
    // A plain copy will do, as the new object has no components to tell yet.
    object.active = above.active;
    return object;
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(int value) {
    if (std::exchange(layer, value) != value)
        Notify([](Component& component) { component.OnLayerChanged(); });
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // Gathered before any hook runs, because hooks may change the hierarchy. The two loops let
    // every gathered component pass CreateIfDue before the first is refreshed.
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    for (const auto& component : affected)
        component->CreateIfDue();
    for (const auto& component : affected)
        component->RefreshActive();
}

void SceneObject::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool shouldBeActive = activeSelf && !loading && (!parent || parent->active);
    // The flags below depend on this one and their own settings, so when it stays the same nothing
    // below can change. It is stored before the children are visited, since they read it through
    // parent.
    if (std::exchange(active, shouldBeActive) == shouldBeActive)
        return;
    for (const auto& component : components) {
        if (!active)
            component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children)
        child->SpreadActive(affected);
}

void SceneObject::Destroy() {
    // Only the first call reaches the scene; until the end of the frame the object stays in the
    // tree, where Find passes over it.
    if (!std::exchange(doomed, true))
        Scene::DestroyAtFrameEnd(*this);
}

Routine SceneObject::DestroyAfter(float seconds) {
    if (seconds > 0)
        co_await Seconds(seconds);
    Destroy();
}

void SceneObject::KeepAcrossScenes() {
    MoveUnder(Scene::Root(Scene::PersistentName), true);
}

// Routines end before their component does, and the object itself comes last, after everything
// below it.
void SceneObject::EndLifetimes() {
    for (const auto& component : components) {
        component->routines.End();
        component->EndLifetime();
    }
    for (const auto& child : children)
        child->EndLifetimes();
    EndLifetime();
}

Ref<SceneObject> SceneObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
    // IsWithin is true for the object itself too, so this also refuses an object as its own
    // parent. A cycle would cut the subtree off from the scene.
    if (newParent && newParent->IsWithin(*this))
        throw base::ArgumentError(Path() + " cannot become its own descendant.");
    if (newParent != Parent())
        MoveUnder(newParent ? *newParent : Scene::MainRoot(), keepWorldPose);
}

void SceneObject::MoveUnder(SceneObject& newParent, bool keepWorldPose) {
    // The new local pose is worked out while parent is still the old one. Position() leaves the
    // world pose cached, so Rotation() is not disturbed by the localPosition just written.
    if (keepWorldPose) {
        const Vec3 scale = Scale();
        const Vec3 above = newParent.Scale();
        localPosition = newParent.World().Inverse().Point(Position());
        localRotation = (newParent.Rotation().Inverse() * Rotation()).Normalized();
        localScale = {DivideOrKeep(scale.x, above.x, localScale.x), DivideOrKeep(scale.y, above.y, localScale.y),
                      DivideOrKeep(scale.z, above.z, localScale.z)};
    }
    // Detach looks the object up through the old parent, so parent may change only afterwards.
    newParent.children.push_back(Detach());
    parent = &newParent;
    MarkMoved();
    NotifyHierarchyChanged();
    RefreshActive();
}

// The pointer is moved out before the erase, which would otherwise destroy the object. The caller
// must put the result back into some list of children.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void SceneObject::NotifyHierarchyChanged() {
    for (const auto& component : GetAllInChildren<Component>(true))
        base::CallAndLog([&] { component->OnHierarchyChanged(); });
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> all;
    all.reserve(children.size());
    for (const auto& child : children)
        all.push_back(child.get());
    return all;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // The index is the place after the move: in A B C D, moving A to 2 gives B C A D.
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex())
        return;
    std::unique_ptr<SceneObject> self = Detach();
    parent->children.insert(parent->children.begin() + index, std::move(self));
    NotifyHierarchyChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Searches breadth first, so nearer objects win. Each further name may lie at any depth below the
// last: "Door/Handle" also matches Door/Frame/Handle. If the first Door has no Handle, the search
// goes on to other Doors. A doomed child is not queued, which leaves out its whole subtree.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->doomed)
                continue;
            if (child->name == path.substr(0, slash)) {
                if (const auto found =
                        slash == path.npos ? Ref<SceneObject>(*child) : child->Find(path.substr(slash + 1)))
                    return found;
            }
            queue.push_back(child.get());
        }
    }
    return {};
}

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value)
        MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& value) {
    if (std::exchange(localRotation, value) != value)
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value)
        MarkMoved();
}

Quat SceneObject::Rotation() const {
    World();
    return worldRotation;
}

Vec3 SceneObject::Scale() const {
    // The product below does not need the world pose, but the call clears moved, so whoever reads
    // the scale gets OnMoved at the next change.
    World();
    return parent ? parent->Scale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent->World().Inverse().Point(value));
}

void SceneObject::SetRotation(const Quat& value) {
    SetLocalRotation((parent->Rotation().Inverse() * value).Normalized());
}

void SceneObject::SetPose(Vec3 position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Affine& SceneObject::World() const {
    if (moved && parent) {
        // parent->World() must come first: it also brings parent->worldRotation up to date for the
        // next line.
        world = parent->World() * Affine::From(localPosition, localRotation, localScale);
        worldRotation = parent->worldRotation * localRotation;
    }
    moved = false;
    return world;
}

void SceneObject::MarkMoved() {
    // A stale object has only stale descendants, so there is nothing left to mark. Ten moves
    // without a read of the pose in between therefore cause one OnMoved.
    if (std::exchange(moved, true))
        return;
    for (const auto& child : children)
        child->MarkMoved();
    for (const auto& component : components) {
        if (component->active)
            component->OnMoved();
    }
}

Ref<Component> SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Set before the calls below, whose hooks may ask for the object. The reference stays valid
    // even if they attach more components and the vector grows.
    added.object = this;
    added.CreateIfDue();
    added.RefreshActive();
    return added;
}

std::vector<Ref<Component>> SceneObject::Components() const {
    return GetAll<Component>();
}

void SceneObject::Notify(const std::function<void(Component&)>& call) {
    // The count is fixed at the start, so components attached by a call are not visited. One that
    // an earlier call switched off is skipped.
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        if (Component& component = *components[index]; component.active)
            base::CallAndLog([&] { call(component); });
    }
}

bool SceneObject::Visit(Reach reach, const std::function<bool(base::Tracked&)>& visitor) const {
    for (const auto& component : components) {
        if (visitor(*component))
            return true;
    }
    if (reach == Reach::Self)
        return false;
    if (reach == Reach::Ancestors)
        return parent && parent->Visit(reach, visitor);
    // Only the children's own switches are tested, so the object where the walk starts is visited
    // even when it is off.
    return std::ranges::any_of(children, [&](const auto& child) {
        return (child->activeSelf || reach == Reach::AllDescendants) && child->Visit(reach, visitor);
    });
}

} // namespace engine
