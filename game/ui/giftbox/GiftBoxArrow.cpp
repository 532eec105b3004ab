/*
 * Tests the target against the camera each update and lights the left or right arrow when it is
 * out of view; height is ignored.
 */
#include "game/ui/giftbox/GiftBoxArrow.h"

#include "engine/render/Camera.h"

namespace game {

void GiftBoxArrow::OnCreated() {
    Bind(leftArrow, "left");
    Bind(rightArrow, "right");
}

void GiftBoxArrow::OnUpdate() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const Vec3 seen = camera->WorldToViewport(target->Position());
    // A point behind the camera can still have x between 0 and 1, so z is tested too.
    const bool inView = seen.z > 0 && seen.x > 0 && seen.x < 1;
    const float side = Dot(target->Position() - camera->Object().Position(), camera->Object().Right());
    leftArrow->SetActive(!inView && side < 0);
    rightArrow->SetActive(!inView && side > 0);
}

} // namespace game
