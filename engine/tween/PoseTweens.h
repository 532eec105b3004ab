#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

// Tweens of a scene object's pose. Their target, for KillTweens and the like, is the object.
namespace engine {

Tween TweenPosition(Ref<SceneObject> object, Vec3 to, float seconds);
Tween TweenLocalPosition(Ref<SceneObject> object, Vec3 to, float seconds);
Tween TweenScale(Ref<SceneObject> object, Vec3 to, float seconds);

/// The shortest way round.
Tween TweenRotation(Ref<SceneObject> object, const Quat& to, float seconds);
Tween TweenLocalRotation(Ref<SceneObject> object, const Quat& to, float seconds);
/// Turns to face a point; with upright, about the vertical axis only.
Tween TweenLookAt(Ref<SceneObject> object, Vec3 point, float seconds, bool upright = false);

/// In one arc that rises that high above the straight line.
Tween TweenJump(Ref<SceneObject> object, Vec3 to, float height, float seconds);
Tween TweenLocalJump(Ref<SceneObject> object, Vec3 to, float height, float seconds);

/// Swings out by the punch and back, dying down. Vibrato is swings a second; elasticity, from 0 to 1, is how far they
/// go past the starting value.
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Lets data name eases and loop types.
void RegisterTweenTypes();

} // namespace engine
