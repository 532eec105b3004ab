/*
 * Moves, scales, turns and places objects, some by tweens and some by setting the pose on each
 * update. The tweened motions begin in OnStarted, while the following ones wait until they are
 * given a target and rest when it is null. Where a tween and an update would both set the
 * position, the update holds back until the tween is over.
 */
#include "game/store/behaviours/Motions.h"

#include "engine/tween/PoseTweens.h"
#include "game/core/economy/PlayerManager.h"
#include "game/store/player/PlayerObject.h"

namespace game {

void MovingObject::Describe(TypeBuilder<MovingObject>& type) {
    type.Field("maxMove", &MovingObject::maxMove).Field("moveTime", &MovingObject::moveTime);
}

void MovingObject::OnStarted() {
    // maxMove is an offset, not a destination: an object starting at (1, 0, 0) with a maxMove of
    // (0, 2, 0) swings between there and (1, 2, 0).
    engine::TweenLocalPosition(Object(), Object().LocalPosition() + maxMove, moveTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ScaledObject::Describe(TypeBuilder<ScaledObject>& type) {
    type.Field("maxScale", &ScaledObject::maxScale).Field("scaleTime", &ScaledObject::scaleTime);
    type.Field("autoscale", &ScaledObject::autoscale);
}

void ScaledObject::OnStarted() {
    if (autoscale)
        SetScaling(true);
}

void ScaledObject::SetScaling(bool on) {
    // Killed first in either case, so switching on twice does not leave two tweens working on the
    // same scale.
    tween.Kill();
    if (on)
        ScaleTo(true);
}

// Each leg starts the opposite one when it completes, which keeps the pulse going until SetScaling
// kills the tween. With a baseScale of 2 and a maxScale of 1.5, the legs run to 3, back to 2, and
// so on.
void ScaledObject::ScaleTo(bool large) {
    tween = engine::TweenScale(Object(), large ? baseScale * maxScale : baseScale, scaleTime);
    tween.OnComplete({this, [=, this] { ScaleTo(!large); }});
}

void RotatingObject::Describe(TypeBuilder<RotatingObject>& type) {
    type.Field("rotateSpeed", &RotatingObject::rotateSpeed);
}

void RotatingObject::OnUpdate() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 on one axis
    // turns 1.8 in a frame of 0.02 seconds. Normalizing stops rounding errors from building up, as
    // each frame multiplies the last result.
    Object().SetLocalRotation((Object().LocalRotation() * Quat::Euler(rotateSpeed * Clock::DeltaTime())).Normalized());
}

void FixedReferencedPosition::SetReferenced(Ref<SceneObject> reference, float y) {
    referencedTransform = reference;
    // Comes before the null check, so that clearing the reference also stops an approach under
    // way.
    approach.Kill();
    if (!reference)
        return;
    fixedYPos = y;
    // Measured once, from where the object is now. Target needs this and fixedYPos, so both are
    // set before the tween asks for it.
    forwardDistance = Distance(Object().Position(), reference->Position());
    approach = engine::TweenPosition(Object(), Target(), 0.1f);
}

Vec3 FixedReferencedPosition::Target() const {
    return (referencedTransform->Position() + referencedTransform->Forward() * forwardDistance).WithY(fixedYPos);
}

void FixedReferencedPosition::OnLateUpdate() {
    // Waits for the approach to end, or this would jump to the target at once and hide the tween.
    // From then on the object stays in front of the reference at the fixed height.
    if (referencedTransform && !approach.IsActive())
        Object().SetPosition(Target());
}

void FollowingObject::SetFollowed(Ref<SceneObject> target) {
    followedTransform = target;
    // The offset is kept in world axes, so the object does not swing round when the target turns.
    if (target)
        followDelta = Object().Position() - target->Position();
}

void FollowingObject::OnLateUpdate() {
    if (followedTransform)
        Object().SetPosition(followedTransform->Position() + followDelta);
}

void LookAtPlayerPosition::OnLateUpdate() {
    // The player and camera are looked up on each update, so a change of either is picked up
    // without being told.
    Object().LookAt(PlayerManager::Instance()->PlayerObject()->CameraTransform()->Position());
}

} // namespace game
