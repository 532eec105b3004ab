#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// One step of the tutorial. While it is current it watches for something to happen, and then tells the manager.
class PlayerObjective : public Component {
public:
    static void Describe(TypeBuilder<PlayerObjective>& type);

    /// The step becomes current. It may complete inside this call.
    virtual void SetActive() {}
    /// The tutorial moves past the step, which may have been skipped without ever becoming current.
    virtual void HandleDone() {}
    virtual std::string GetDesctiption() const;
    virtual bool IsCompleted() const { return stepCompleted; }

    void Complete() { stepCompleted = true; }
    const std::string& GetStepKey() const { return stepKey; }
    /// A lesson, rather than a goal to work towards.
    bool IsTutorialObjective() const { return tutorialObjective; }

protected:
    void CompleteAndNotify();
    /// Puts the arrow on top of what the object shows.
    static void PointArrowAt(SceneObject& target, Vec3 offset);
    /// The active components of a registered type, on the object and below it.
    static std::vector<Ref<Component>> FindOfType(const SceneObject& parent, const std::string& typeName);

private:
    std::string stepKey; ///< Of the description.
    bool tutorialObjective = true;
    bool stepCompleted = false;
};

} // namespace game
