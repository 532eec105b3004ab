#include "game/ui/tutorial/PlayerObjective.h"

#include "engine/render/MeshRenderer.h"
#include "game/ui/Wording.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {

void PlayerObjective::Describe(TypeBuilder<PlayerObjective>& type) {
    type.Field("stepKey", &PlayerObjective::stepKey).Field("tutorialObjective", &PlayerObjective::tutorialObjective);
}

std::string PlayerObjective::GetDesctiption() const {
    return stepKey.empty() ? "" : Localized(stepKey);
}

void PlayerObjective::CompleteAndNotify() {
    if (!std::exchange(stepCompleted, true))
        TutorialManager::Instance()->NotifyObjetiveChanged();
}

namespace {

Bounds RendererBounds(const SceneObject& object) {
    const Ref<engine::MeshRenderer> renderer = object.Get<engine::MeshRenderer>();
    return object.IsActive() && renderer && renderer->IsEnabled() ? renderer->WorldBounds() : Bounds{};
}

/// The object's own mesh when it has one. Otherwise its position, grown by each child's mesh or, for a child without
/// one, by that child's own box in the same way; so a shop fixture made of parts is boxed by its parts.
Bounds ArrowBounds(const SceneObject& object) {
    Bounds box = RendererBounds(object);
    if (box.Size().x > 0)
        return box;
    box = {object.Position(), object.Position()};
    for (const Ref<SceneObject>& child : object.Children()) {
        if (!child->IsActive())
            continue;
        const Bounds own = RendererBounds(*child);
        box.Include(own.IsEmpty() ? ArrowBounds(*child) : own);
    }
    return box;
}

} // namespace

void PlayerObjective::PointArrowAt(SceneObject& target, Vec3 offset) {
    const Bounds box = ArrowBounds(target);
    const Vec3 top = box.Size().x > 0 ? box.Center().WithY(box.max.y) : target.Position();
    TutorialManager::Instance()->ShowTutorialArrow(top + offset, target);
}

std::vector<Ref<Component>> PlayerObjective::FindOfType(const SceneObject& parent, const std::string& typeName) {
    const base::Type* wanted = base::FindType(typeName);
    if (!wanted)
        throw base::ArgumentError("There is no component type " + typeName);
    std::vector<Ref<Component>> found = parent.GetAllInChildren<Component>();
    std::erase_if(found, [&](const Ref<Component>& component) {
        const base::Instance instance = base::InstanceOf(*component);
        return !instance || !instance.type->Is(*wanted) || component->IsBeingDestroyed();
    });
    return found;
}

} // namespace game
