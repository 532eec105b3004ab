#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// Teaches looking and walking on the first run, then hands over to the tutorial.
class ControlsTutorialScreen : public BaseUIScreen {
public:
    static void Describe(TypeBuilder<ControlsTutorialScreen>& type);

    void Show() override;

    void OnCreated() override;

private:
    void OnDrag(Vec2) { isDragStarted = true; }
    Routine Teach();
    Routine WatchDrag();
    Routine WatchMove();

    float infoTime = 1; ///< Seconds.

    Ref<SceneObject> moveScreen, moveCheckmark;
    Ref<SceneObject> dragScreen, dragCheckmark;
    bool isDragStarted = false;
};

} // namespace game
