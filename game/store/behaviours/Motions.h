#pragma once

#include "engine/tween/Tween.h"
#include "game/core/Vocabulary.h"

// Small components that keep their object moving.
namespace game {

/// Goes to and fro for ever.
class MovingObject : public Component {
public:
    static void Describe(TypeBuilder<MovingObject>& type);

private:
    void OnStarted() override;

    Vec3 maxMove{0, -1, 0};
    float moveTime = 0.4f; ///< Seconds, one way.
};

/// Pulses.
class ScaledObject : public Component {
public:
    static void Describe(TypeBuilder<ScaledObject>& type);
    /// It stops at the size it has.
    void SetScaling(bool on);

private:
    void OnCreated() override { baseScale = Object().LocalScale(); }
    void OnStarted() override;
    void ScaleTo(bool large);

    float maxScale = 1.1f;
    float scaleTime = 0.4f; ///< Seconds, one way.
    bool autoscale = false;

    Vec3 baseScale = Vec3::One;
    engine::Tween tween;
};

/// Spins about its own axes.
class RotatingObject : public Component {
public:
    static void Describe(TypeBuilder<RotatingObject>& type);

private:
    void OnUpdate() override;

    Vec3 rotateSpeed; ///< Degrees a second.
};

/// Stays in front of another object, at a fixed height and at the distance it had.
class FixedReferencedPosition : public Component {
public:
    /// None lets go.
    void SetReferenced(Ref<SceneObject> reference, float y);

private:
    void OnLateUpdate() override;
    Vec3 Target() const;

    Ref<SceneObject> referencedTransform;
    float fixedYPos = 0;
    float forwardDistance = 2;
    engine::Tween approach;
};

/// Keeps the offset that it had from another object.
class FollowingObject : public Component {
public:
    /// None lets go.
    void SetFollowed(Ref<SceneObject> target);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> followedTransform;
    Vec3 followDelta;
};

/// Turns its front to the player's eyes.
class LookAtPlayerPosition : public Component {
    void OnLateUpdate() override;
};

} // namespace game
