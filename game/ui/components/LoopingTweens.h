#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/Vocabulary.h"

namespace game {

/// What the looping tweens share. Disabling one stops it.
class LoopingTween : public Component {
public:
    static void Describe(base::TypeBuilder<LoopingTween>& type);

    virtual void StartTween() = 0;
    virtual void StopTween() = 0;

    void OnEnabled() override;
    void OnDisabled() override { StopTween(); }

protected:
    engine::Tween Looped(const engine::Tween& tween) const;

    float tweenDuration = 1; ///< Seconds for one loop.
    bool playWhenEnabled = true;
    int loopCount = -1; ///< -1 loops for ever.
    engine::LoopType tweenLoopType = engine::LoopType::Yoyo;
    engine::Ease easeType = engine::Ease::InOutSine;
};

/// Blinks meshes in a colour. Stopping puts their own back.
class MaterialBlinkTween : public LoopingTween {
public:
    static void Describe(base::TypeBuilder<MaterialBlinkTween>& type);
    void StartTween() override;
    void StopTween() override;

private:
    std::vector<Ref<engine::MeshRenderer>> meshRenderers;
    Color blinkColor;
};

/// Turns objects. Stopping turns them back.
class RotationTween : public LoopingTween {
public:
    static void Describe(base::TypeBuilder<RotationTween>& type);
    void StartTween() override;
    void StopTween() override;

private:
    std::vector<Ref<SceneObject>> transformsToRotate;
    Vec3 rotationValue; ///< Euler angles in degrees.
    bool isLocal = true;
};

/// Pulses objects, also while the game is paused. Stopping leaves them as they are.
class ScaleTween : public LoopingTween {
public:
    static void Describe(base::TypeBuilder<ScaleTween>& type);
    void StartTween() override;
    void StopTween() override;

    void OnCreated() override { baseObjectScale = Object().LocalScale(); }
    void OnEnabled() override;

private:
    std::vector<Ref<SceneObject>> transformsToScale;
    float scaleSize = 1.1f;
    Vec3 baseObjectScale = Vec3::One;
};

} // namespace game
