/*
 * Claims the first finger that touches down in the allowed part of the screen and feeds its
 * movement to a stick until it lifts. The claim lasts between frames, so the finger may leave the
 * area and others are ignored meanwhile.
 */
#include "game/store/player/OnScreenDragArea.h"

#include "engine/scene/Application.h"

namespace game {

using engine::Input;
using engine::TouchPhase;

bool IsScreenPointInAllowedArea(OnScreenAllowedArea area, Vec2 point) {
    const float middle = static_cast<float>(engine::Application::ScreenWidth()) / 2;
    return area == OnScreenAllowedArea::WholeScreen ||
           (area == OnScreenAllowedArea::LeftSide ? point.x < middle : point.x > middle);
}

void OnScreenDragArea::Describe(TypeBuilder<OnScreenDragArea>& type) {
    type.Field("controlPath", &OnScreenDragArea::controlPath).Field("inputScale", &OnScreenDragArea::inputScale);
    type.Field("startDragAllowedArea", &OnScreenDragArea::startDragAllowedArea);
}

void OnScreenDragArea::OnUpdate() {
    for (const engine::Finger& finger : Input::Fingers()) {
        if (!currentFinger && finger.phase == TouchPhase::Began &&
            IsScreenPointInAllowedArea(startDragAllowedArea, finger.position))
            currentFinger = finger.id;
        // With no finger claimed, the empty optional differs from every id.
        if (finger.id != currentFinger)
            continue;
        if (finger.phase == TouchPhase::Ended)
            OnDisabled();
        else
            Input::SetStick(controlPath, finger.delta * inputScale);
    }
}

void OnScreenDragArea::OnDisabled() {
    // Tests whether a finger was held, not its id, so id 0 counts too. An idle area leaves the
    // stick alone.
    if (std::exchange(currentFinger, std::nullopt))
        Input::SetStick(controlPath, {});
}

} // namespace game
