#pragma once

#include "game/store/interaction/ActionData.h"
#include "game/ui/Widgets.h"

namespace game {

/// One thing that the player can do with what they aim at or carry.
class ActionButton : public Presenter {
public:
    void Init(std::shared_ptr<ActionData> action);
    const std::shared_ptr<ActionData>& CurrentAction() const { return currentAction; }
    void PerformAction();

    void OnCreated() override;

private:
    Ref<Label> actionName;
    Ref<Button> button;
    std::shared_ptr<ActionData> currentAction;
    std::shared_ptr<ActionData> pressedAction; ///< What it offered when the finger came down.
};

} // namespace game
