/*
 * Starts and stops repeating tweens on lists of targets. The base class decides when: enabling
 * starts the tweens if playWhenEnabled is set, and disabling stops them. Each subclass creates one
 * tween per target and passes it through Looped, which applies the shared loop and ease settings.
 * On stopping, a subclass either rewinds its targets' tweens or kills them where they stand.
 */
#include "game/ui/components/LoopingTweens.h"

#include "base/types/TypeBuilder.h"
#include "engine/tween/PoseTweens.h"

namespace game {

using engine::MeshRenderer;

namespace {

// Skips empty references, because stopping also runs when the component is disabled, and a target
// may be gone by then.
template <class T>
void ForEachLiving(const std::vector<Ref<T>>& targets, void (*act)(const base::Tracked&)) {
    for (const Ref<T>& target : targets) {
        if (target)
            act(*target);
    }
}

} // namespace

void LoopingTween::Describe(base::TypeBuilder<LoopingTween>& type) {
    type.Field("tweenDuration", &LoopingTween::tweenDuration)
        .Field("playWhenEnabled", &LoopingTween::playWhenEnabled)
        .Field("loopCount", &LoopingTween::loopCount)
        .Field("tweenLoopType", &LoopingTween::tweenLoopType)
        .Field("easeType", &LoopingTween::easeType)
        .Method("StartTween", &LoopingTween::StartTween)
        .Method("StopTween", &LoopingTween::StopTween);
}

void LoopingTween::OnEnabled() {
    if (playWhenEnabled)
        StartTween();
}

engine::Tween LoopingTween::Looped(const engine::Tween& tween) const {
    return tween.SetLoops(loopCount, tweenLoopType).SetEase(easeType);
}

void MaterialBlinkTween::Describe(base::TypeBuilder<MaterialBlinkTween>& type) {
    type.Base<LoopingTween>()
        .Field("meshRenderers", &MaterialBlinkTween::meshRenderers)
        .Field("blinkColor", &MaterialBlinkTween::blinkColor);
}

void MaterialBlinkTween::StartTween() {
    // The tint covers all of a renderer's materials, and leaves other objects that share them alone.
    for (const auto& renderer : meshRenderers)
        Looped(engine::TweenTo(*renderer, &MeshRenderer::Tint, &MeshRenderer::SetTint, blinkColor, tweenDuration));
}

void MaterialBlinkTween::StopTween() {
    ForEachLiving(meshRenderers, engine::RewindTweens);
}

void RotationTween::Describe(base::TypeBuilder<RotationTween>& type) {
    type.Base<LoopingTween>()
        .Field("transformsToRotate", &RotationTween::transformsToRotate)
        .Field("rotationValue", &RotationTween::rotationValue)
        .Field("isLocal", &RotationTween::isLocal);
}

void RotationTween::StartTween() {
    // Picks the tween function once for the whole list; the end rotation is then read in local or
    // in world space.
    const auto turn = isLocal ? engine::TweenLocalRotation : engine::TweenRotation;
    for (const auto& object : transformsToRotate)
        Looped(turn(object, Quat::Euler(rotationValue), tweenDuration));
}

void RotationTween::StopTween() {
    ForEachLiving(transformsToRotate, engine::RewindTweens);
}

void ScaleTween::Describe(base::TypeBuilder<ScaleTween>& type) {
    type.Base<LoopingTween>()
        .Field("transformsToScale", &ScaleTween::transformsToScale)
        .Field("scaleSize", &ScaleTween::scaleSize);
}

// Resets the scale before the base call, which starts the tweens. StopTween kills a pulse midway,
// so without this a pulse on this object would start from wherever the last one ended.
void ScaleTween::OnEnabled() {
    if (playWhenEnabled)
        Object().SetLocalScale(baseObjectScale);
    LoopingTween::OnEnabled();
}

void ScaleTween::StartTween() {
    // scaleSize is the end scale itself and not a factor: 1.1 takes an object to (1.1, 1.1, 1.1),
    // whatever scale it had before.
    for (const auto& object : transformsToScale)
        Looped(engine::TweenScale(object, Vec3::One * scaleSize, tweenDuration)).SetUnscaled();
}

void ScaleTween::StopTween() {
    ForEachLiving(transformsToScale, engine::KillTweens);
}

} // namespace game
