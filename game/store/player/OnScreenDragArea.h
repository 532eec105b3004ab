#pragma once

#include "engine/input/Input.h"
#include "game/core/Vocabulary.h"

namespace game {

enum class OnScreenAllowedArea { WholeScreen, LeftSide, RightSide };

/// A point exactly in the middle is on neither side.
bool IsScreenPointInAllowedArea(OnScreenAllowedArea area, Vec2 point);

/// Follows one finger and writes how many pixels it moved in this frame into a stick of the virtual gamepad.
class OnScreenDragArea : public Component {
public:
    static void Describe(TypeBuilder<OnScreenDragArea>& type);

private:
    void OnUpdate() override;
    void OnDisabled() override;

    std::string controlPath;
    OnScreenAllowedArea startDragAllowedArea{};
    Vec2 inputScale{1, 1};
    std::optional<int> currentFinger;
};

} // namespace game
