#pragma once

#include "engine/render/ActiveList.h"

#include <functional>

namespace engine {

/// A place to look from. The Camera takes the view of the active one with the highest priority.
class VirtualCamera : public ActiveList<VirtualCamera> {
public:
    static void Describe(base::TypeBuilder<VirtualCamera>& type);

    Vec3 ViewPosition() const;
    Quat ViewRotation() const;

    void OnEnabled() override;

    int priority = 0;        ///< Among equals the one enabled last wins.
    float fieldOfView = 60;  ///< Vertical, in degrees.
    Ref<SceneObject> follow; ///< Stands at this object instead of its own.
    Vec3 followOffset;       ///< Along the followed object's axes.
    Ref<SceneObject> lookAt; ///< Faces this object instead of along its own forward axis.
    Vec3 lookAtOffset;       ///< Along the world's axes.

private:
    friend class Camera;
    int turn = 0;
};

/// The eye that the world is drawn from. It looks along its object's forward axis, and moves that object after each
/// frame's updates when there is a VirtualCamera. Screen points are pixels from the bottom left corner.
class Camera : public ActiveList<Camera> {
public:
    static void Describe(base::TypeBuilder<Camera>& type);
    /// The active camera, or none.
    static Ref<Camera> Main();
    /// Whether the eye may glide straight from one point to the next, which the game answers from its walls. A glide
    /// between virtual cameras that would pass through something cuts to the new view instead. None lets every glide
    /// run.
    static std::function<bool(Vec3 from, Vec3 to)>& ClearWay();

    /// From the eye through the point.
    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the distance in front of the eye, along its forward axis.
    Vec3 ScreenToWorld(Vec3 point) const;
    /// z is the distance in front of the eye, negative behind it, where x and y come out mirrored.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same, with the screen reaching from 0 to 1.
    Vec3 WorldToViewport(Vec3 point) const;

    float fieldOfView = 60; ///< Vertical, in degrees.
    float nearClip = 0.05f; ///< Metres.
    float farClip = 250;
    float blendTime = 0.6f; ///< Seconds of game time to glide from one virtual camera to the next.

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 60;
    };

    void OnLateUpdate() override;
    /// Half the width and height of the picture one metre away.
    Vec2 HalfExtent() const;

    Ref<VirtualCamera> live;
    Shot blendFrom;
    float blendLeft = 0;
};

} // namespace engine
