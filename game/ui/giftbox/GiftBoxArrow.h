#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// Shows at the edge of the screen which way to turn for a target that is out of view.
class GiftBoxArrow : public Presenter {
public:
    void SetTarget(Ref<SceneObject> value) { target = value; }

private:
    void OnCreated() override;
    void OnUpdate() override;

    Ref<SceneObject> target;
    Ref<SceneObject> leftArrow;
    Ref<SceneObject> rightArrow;
};

} // namespace game
