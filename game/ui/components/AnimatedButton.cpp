/*
 * Animates a press in two steps: pressing shrinks the object to 0.75 of its resting scale, and
 * releasing springs it back, punches it and only then clicks. While a release is being animated,
 * further presses and releases are ignored, until HandleClick or a disable ends it.
 */
#include "game/ui/components/AnimatedButton.h"

#include "engine/tween/PoseTweens.h"

namespace game {

namespace {
constexpr float StepSeconds = 0.05f;
}

void AnimatedButton::OnCreated() {
    baseButtonScale = Object().LocalScale();
    SetClicksOnRelease(false);
    PointerDown += {this, &AnimatedButton::Shrink};
    PointerUp += {this, &AnimatedButton::SpringBack};
}

void AnimatedButton::OnDisabled() {
    Button::OnDisabled();
    engine::KillTweens(Object());
    Object().SetLocalScale(baseButtonScale);
    wasClicked = false;
}

void AnimatedButton::Shrink(const engine::PointerEvent&) {
    if (!wasClicked)
        engine::TweenScale(Object(), baseButtonScale * 0.75f, StepSeconds).SetUnscaled();
}

Routine AnimatedButton::SpringBack(engine::PointerEvent release) {
    if (!IsActive() || std::exchange(wasClicked, true))
        co_return;
    // A cancelled release still plays the whole animation; HandleClick reads this flag at the end,
    // clears it and leaves out the click.
    isDragging = release.cancelled;
    engine::KillTweens(Object());
    co_await engine::TweenScale(Object(), baseButtonScale, StepSeconds).SetUnscaled();
    co_await engine::PunchScale(Object(), Vec3::One * 0.15f, StepSeconds).SetUnscaled();
    HandleClick();
}

void AnimatedButton::HandleClick() {
    wasClicked = false;
    if (!std::exchange(isDragging, false))
        Click();
}

} // namespace game
