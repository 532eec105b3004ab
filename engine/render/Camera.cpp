/*
 * Moves the eye to the view of the chosen virtual camera and converts points between the world and
 * the screen. In each late update the camera picks the best candidate, starts a glide if the
 * choice has changed, and writes the resulting pose and field of view to itself. The conversions
 * read that same pose and field of view, so before the late update they still answer for the
 * previous view.
 */
#include "engine/render/Camera.h"

#include "base/types/TypeBuilder.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

base::ProcessState<int> lastTurn;
base::ProcessState<std::function<bool(Vec3, Vec3)>> clearWay;

Vec2 ScreenSize() {
    return {float(Application::ScreenWidth()), float(Application::ScreenHeight())};
}

} // namespace

void VirtualCamera::Describe(base::TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset);
}

void VirtualCamera::OnEnabled() {
    ActiveList::OnEnabled();
    // Counts up across all virtual cameras, so enabling one again makes it the newest among
    // equals.
    turn = ++*lastTurn;
}

Vec3 VirtualCamera::ViewPosition() const {
    // The offset turns with the followed object, so a place behind it stays behind it.
    return follow ? follow->Position() + follow->Rotation() * followOffset : Object().Position();
}

Quat VirtualCamera::ViewRotation() const {
    // Aims from ViewPosition(), so that a camera which also follows something faces the target
    // from where it really stands.
    return lookAt ? Quat::LookRotation(lookAt->Position() + lookAtOffset - ViewPosition()) : Object().Rotation();
}

void Camera::Describe(base::TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("blendTime", &Camera::blendTime);
}

std::function<bool(Vec3, Vec3)>& Camera::ClearWay() {
    return *clearWay;
}

Ref<Camera> Camera::Main() {
    // With several active this is the first in the list, which may change when one is disabled.
    return AllActive().empty() ? nullptr : AllActive().front();
}

void Camera::OnLateUpdate() {
    const auto& candidates = VirtualCamera::AllActive();
    if (candidates.empty())
        return;
    VirtualCamera* best =
        std::ranges::max(candidates, {}, [](VirtualCamera* each) { return std::pair(each->priority, each->turn); });
    if (live != best) {
        // Starts from where the eye is now, even halfway through another glide, so a new choice
        // causes no jump.
        blendFrom = {Object().Position(), Object().Rotation(), fieldOfView};
        blendLeft = live.Lifetime().IsSet() ? blendTime : 0;
        live = best;
    }

    // Taken anew each frame, so a glide heads for where a moving target is now.
    Shot shot{best->ViewPosition(), best->ViewRotation(), best->fieldOfView};
    blendLeft -= Clock::DeltaTime();
    if (blendLeft > 0) {
        // With a blendTime of 0.6 and 0.45 left, progress is 0.25 and eased about 0.16, a slow
        // start that is matched by a slow end. A blendTime of 0 never gets here, so it is not
        // divided by.
        const float progress = 1 - blendLeft / blendTime;
        const float eased = progress * progress * (3 - 2 * progress);
        const Shot glide{base::Lerp(blendFrom.position, shot.position, eased),
                         Slerp(blendFrom.rotation, shot.rotation, eased),
                         base::Lerp(blendFrom.fieldOfView, shot.fieldOfView, eased)};
        // Checks only the stretch from the eye's present place to this frame's, so the glide runs
        // until it meets something.
        if (*clearWay && !(*clearWay)(Object().Position(), glide.position))
            blendLeft = 0;
        else
            shot = glide;
    }
    Object().SetPose(shot.position, shot.rotation);
    fieldOfView = shot.fieldOfView;
}

Vec2 Camera::HalfExtent() const {
    // The field of view is vertical, so the width follows from the aspect: 90 degrees at an aspect
    // of 2 gives 2 by 1.
    return Vec2{Application::ScreenAspect(), 1} * std::tan(base::Radians(fieldOfView / 2));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 eye = Object().Position();
    return {eye, (ScreenToWorld({point.x, point.y, 1}) - eye).Normalized()};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 size = ScreenSize();
    // Maps pixels to -1 to 1 across the screen: on a width of 1000, x = 750 gives 0.5.
    const Vec2 offset = Vec2{2 * point.x / size.x - 1, 2 * point.y / size.y - 1} * HalfExtent();
    return Object().Position() + Object().Rotation() * Vec3{offset.x, offset.y, 1} * point.z;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 size = ScreenSize();
    // The 1 leaves the depth in metres.
    return WorldToViewport(point) * Vec3{size.x, size.y, 1};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Object().Rotation().Inverse() * (point - Object().Position());
    // The whole picture's size at the point's depth. A point level with the eye gets a tiny depth
    // instead of a division by zero.
    const Vec2 extent = HalfExtent() * (2 * (local.z == 0 ? 1e-6f : local.z));
    return {0.5f + local.x / extent.x, 0.5f + local.y / extent.y, local.z};
}

} // namespace engine
