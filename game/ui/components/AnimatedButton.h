#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// A button that shrinks under the finger and clicks once it has sprung back. A layout asks for it with
/// `widgetKind: "AnimatedButton"`. Dragged inside a list, it scrolls the list and does not click.
class AnimatedButton : public Button {
public:
    void HandleClick();

    void OnCreated() override;
    void OnDisabled() override;

private:
    void Shrink(const engine::PointerEvent&);
    Routine SpringBack(engine::PointerEvent release);

    Vec3 baseButtonScale = Vec3::One;
    bool wasClicked = false; ///< A release is being animated.
    bool isDragging = false;
};

} // namespace game
