/*
 * Puts posters on the placements of the scene and turns taps on them into recorded clicks. Init
 * subscribes to the fingers and starts FillPlacements, which after a wait goes through the scene
 * once and keeps what it filled in `filled`. OnFingerUp tests that list against a ray from the
 * camera, so taps count for nothing until a camera is set.
 */
#include "standins/placements/GadsmeStandIn.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "platform/Device.h"

namespace standins {
namespace {

using platform::GadsmePlacement;

constexpr int PosterCount = 3;
constexpr double LoadSeconds = 0.5;
constexpr double RevenuePerPoster = 0.0005;
constexpr float LongestTap = 12; ///< Pixels. A finger that travels further is turning the view.

// Meets the ray with the plane of the surface, then measures along its two sides. The ray must run
// along the surface's forward direction, with the plane ahead of it. A depth of 6 and an approach
// of 0.8 put the hit at 7.5 times the ray's direction; a placement 4 wide takes it up to 2 from
// its centre.
bool IsHit(const GadsmePlacement& placement, const base::Ray& ray) {
    const engine::SceneObject& surface = placement.Object();
    const float approach = Dot(ray.direction, surface.Forward());
    const float depth = Dot(surface.Position() - ray.origin, surface.Forward());
    if (approach <= 0 || depth <= 0)
        return false;
    const base::Vec3 offset = ray.origin + ray.direction * (depth / approach) - surface.Position();
    return std::abs(Dot(offset, surface.Right())) <= placement.size.x / 2 &&
           std::abs(Dot(offset, surface.Up())) <= placement.size.y / 2;
}

} // namespace

void GadsmeStandIn::Init() {
    if (std::exchange(started, true))
        return;
    record.Write("start");
    engine::Input::FingerDown() += {this, &GadsmeStandIn::OnFingerDown};
    engine::Input::FingerUp() += {this, &GadsmeStandIn::OnFingerUp};
    FillPlacements();
}

base::Routine GadsmeStandIn::FillPlacements() {
    co_await base::RealSeconds(LoadSeconds);
    co_await base::Until([] { return platform::Device::Current().isOnline; });
    for (const auto& placement : engine::Scene::FindAll<GadsmePlacement>(true)) {
        const auto poster = placement->Object().GetOrAdd<engine::SpriteRenderer>();
        // The size of `filled` numbers the posters 0, 1, 2, 0 and so on.
        poster->texture =
            engine::Resources::Load<engine::Texture>(fmt::format("textures/TestAd{}", filled.size() % PosterCount));
        poster->size = placement->size;
        filled.push_back(placement);
        Shown({placement->Object().Name(), RevenuePerPoster});
    }
}

void GadsmeStandIn::OnFingerDown(const engine::Finger& finger) {
    pressedAt = finger.position;
}

void GadsmeStandIn::OnFingerUp(const engine::Finger& finger) {
    if (!camera || (finger.position - pressedAt).Length() > LongestTap)
        return;
    for (const auto& placement : filled) {
        // A placement may be gone since it was filled, so the reference is tested first.
        if (placement && placement->IsActive() && placement->clickable &&
            IsHit(*placement, camera->ScreenPointToRay(finger.position))) {
            record.Write("click " + placement->Object().Name());
            platform::Device::Current().OpenUrl("https://advertiser.test/");
        }
    }
}

} // namespace standins
