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

void PlayerObjective::PointArrowAt(SceneObject& target, Vec3 offset) {
    const Bounds box = engine::VisibleBounds(target);
    const Vec3 top = box.IsEmpty() ? target.Position() : box.Center().WithY(box.max.y);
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
