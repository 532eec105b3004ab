/*
 * Builds the tweens that move, turn and scale a scene object. Each function passes a getter and a
 * setter, or closures over them, to Tween or TweenTo; the starting value is read when the tween
 * begins, not when it is made. World and local variants share one helper and differ only in the
 * accessors they pass.
 */
#include "engine/tween/PoseTweens.h"

#include "base/types/TypeBuilder.h"

namespace engine {
namespace {

Tween Turn(Ref<SceneObject> object, Quat (SceneObject::*get)() const, void (SceneObject::*set)(const Quat&), Quat to,
           float seconds) {
    return Tween(*object, seconds,
                 [=] { return [=, from = (*object.*get)()](float t) { (*object.*set)(base::Slerp(from, to, t)); }; });
}

// Adds a parabola to the straight line. It is 0 at both ends and peaks halfway: with a height of 2
// it adds 1.5 at t = 0.25 and 2 at t = 0.5.
Tween Jump(Ref<SceneObject> object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to,
           float height, float seconds) {
    const auto begin = [=] {
        return [=, from = (*object.*get)()](float t) {
            (*object.*set)(base::Lerp(from, to, t) + Vec3::Up * (4 * height * t * (1 - t)));
        };
    };
    // Replaces the default OutQuad, so that the arc runs evenly in time.
    return Tween(*object, seconds, begin).SetEase(Ease::Linear);
}

// The factor for the punch at t. Ten swings a second over half a second give floor(5) - 1 = 4 half
// waves. The first peaks at t = 0.125 with full strength; the second, at 0.375, reaches -0.625 /
// 0.875, about -0.71, times the elasticity.
float Swing(float t, float seconds, int vibrato, float elasticity) {
    // At least one half wave, however short the time, which also keeps the divisor below at 0.5 or
    // more.
    const float swings = std::max(std::floor(static_cast<float>(vibrato) * seconds) - 1, 1.0f);
    const float dying = std::min((1 - t) / (1 - 0.5f / swings), 1.0f);
    const float swing = std::sin(t * swings * base::Pi) * dying;
    return swing < 0 ? swing * elasticity : swing;
}

} // namespace

Tween TweenPosition(Ref<SceneObject> object, Vec3 to, float seconds) {
    return TweenTo(*object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Ref<SceneObject> object, Vec3 to, float seconds) {
    return TweenTo(*object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween TweenScale(Ref<SceneObject> object, Vec3 to, float seconds) {
    return TweenTo(*object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween TweenRotation(Ref<SceneObject> object, const Quat& to, float seconds) {
    return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, seconds);
}

Tween TweenLocalRotation(Ref<SceneObject> object, const Quat& to, float seconds) {
    return Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, seconds);
}

// The direction is worked out now, from where the object stands at the call. Later moves, or a
// delay set on the tween, do not change the rotation it ends with.
Tween TweenLookAt(Ref<SceneObject> object, Vec3 point, float seconds, bool upright) {
    const Vec3 offset = point - object->Position();
    const Vec3 direction = upright ? offset.WithY(0) : offset;
    // A point at the object's own position, or straight above it when upright, gives no direction
    // to look in, so the tween then aims at the present rotation.
    return TweenRotation(object, direction.Length() > 1e-5f ? Quat::LookRotation(direction) : object->Rotation(),
                         seconds);
}

Tween TweenJump(Ref<SceneObject> object, Vec3 to, float height, float seconds) {
    return Jump(object, &SceneObject::Position, &SceneObject::SetPosition, to, height, seconds);
}

Tween TweenLocalJump(Ref<SceneObject> object, Vec3 to, float height, float seconds) {
    return Jump(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, height, seconds);
}

// The swing dies down to exactly 0 at t = 1, so the scale ends where it started.
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const auto begin = [=] {
        return [=, from = object->LocalScale()](float t) {
            object->SetLocalScale(from + punch * Swing(t, seconds, vibrato, elasticity));
        };
    };
    return Tween(*object, seconds, begin).SetEase(Ease::Linear);
}

// An enumerator that is added to Ease or LoopType needs a line here too before data can name it.
void RegisterTweenTypes() {
    using enum Ease;
    base::RegisterEnum<Ease>("Ease", {{"Linear", Linear},
                                      {"InSine", InSine},
                                      {"OutSine", OutSine},
                                      {"InOutSine", InOutSine},
                                      {"InQuad", InQuad},
                                      {"OutQuad", OutQuad},
                                      {"InOutQuad", InOutQuad},
                                      {"InCubic", InCubic},
                                      {"OutCubic", OutCubic},
                                      {"InOutCubic", InOutCubic},
                                      {"InElastic", InElastic},
                                      {"OutElastic", OutElastic},
                                      {"InOutElastic", InOutElastic},
                                      {"InBack", InBack},
                                      {"OutBack", OutBack},
                                      {"InOutBack", InOutBack}});
    using enum LoopType;
    base::RegisterEnum<LoopType>("LoopType", {{"Restart", Restart}, {"Yoyo", Yoyo}, {"Incremental", Incremental}});
}

} // namespace engine
