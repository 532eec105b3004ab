#include "game/ui/giftbox/GiftBoxTimer.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "game/core/Utils.h"
#include "game/ui/giftbox/GiftBoxManager.h"

namespace game {

void GiftBoxTimer::Describe(TypeBuilder<GiftBoxTimer>& type) {
    type.Field("adIcon", &GiftBoxTimer::adIcon)
        .Field("giftIcon", &GiftBoxTimer::giftIcon)
        .Field("timer", &GiftBoxTimer::timer)
        .Field("indicator", &GiftBoxTimer::indicator)
        .Field("offsetY", &GiftBoxTimer::offsetY)
        .Field("edgeMargin", &GiftBoxTimer::edgeMargin)
        .Field("edgeDepth", &GiftBoxTimer::edgeDepth);
}

void GiftBoxTimer::OnCreated() {
    place = Object().Position();
    sign = Object().GetInChildren<engine::SpriteRenderer>();
    if (sign)
        signOffset = sign->Object().Position() - place;
}

void GiftBoxTimer::Initialize(bool isAd) {
    adIcon->SetActive(isAd);
    giftIcon->SetActive(!isAd);
}

void GiftBoxTimer::OnUpdate() {
    timer->SetText(Utils::FormatTime(GiftBoxManager::Instance()->TimeLeftToClaim()));
    const Vec3 eye = engine::Camera::Main()->Object().Position();
    const Vec3 shift = ShiftIntoView();
    const float depth = shift == Vec3{} ? 1 : edgeDepth;
    Object().SetPosition(eye + (place + shift - eye) * depth);
    Object().SetLocalScale(Vec3::One * depth);
    indicator->LookAt(eye);
    indicator->SetRotation(Quat::Euler(0, indicator->Rotation().ToEuler().y + offsetY, 0));
}

std::optional<base::Rect> GiftBoxTimer::SignOnScreen(Vec3 position) const {
    const engine::Camera& camera = *engine::Camera::Main();
    const Vec3 centre = position + signOffset;
    const Vec3 toEye = camera.Object().Position() - centre;
    const Vec3 across = Cross(Vec3::Up, Vec3{toEye.x, 0, toEye.z}).Normalized() * (sign->size.x / 2);
    const Vec3 up = Vec3::Up * (sign->size.y / 2);
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, high = -low;
    for (const Vec3 corner : {centre - across - up, centre - across + up, centre + across - up, centre + across + up}) {
        const Vec3 pixel = camera.WorldToScreen(corner);
        if (pixel.z <= camera.nearClip)
            return {};
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    return base::Rect{low, high - low};
}

Vec3 GiftBoxTimer::ShiftIntoView() const {
    const engine::Camera& camera = *engine::Camera::Main();
    const SceneObject& eye = camera.Object();
    const std::optional<base::Rect> atPlace = sign ? SignOnScreen(place) : std::nullopt;
    const Vec2 screen{float(engine::Application::ScreenWidth()), float(engine::Application::ScreenHeight())};
    // Wholly out of the picture, it is left where it is: the pointers at the edges take over.
    if (!atPlace || atPlace->position.x + atPlace->size.x <= 0 || atPlace->position.x >= screen.x ||
        atPlace->position.y + atPlace->size.y <= 0 || atPlace->position.y >= screen.y)
        return {};

    // Each axis is brought to the margin at the edge that cuts the sign at its place.
    const auto into = [this, &atPlace](const base::Rect& drawn, float Vec2::*axis, float length) {
        const float low = atPlace->position.*axis, high = low + atPlace->size.*axis;
        const float from = drawn.position.*axis, to = from + drawn.size.*axis;
        if (low < edgeMargin)
            return edgeMargin - from;
        return high > length - edgeMargin ? length - edgeMargin - to : 0.0f;
    };
    // Along the eye's own axes the distance stays, so a metre is the same number of pixels all the way; but a sign
    // that faces the eye is drawn wider near the edges, so a few rounds find the place where it just fits.
    const Vec3 at = camera.WorldToScreen(place);
    const Vec2 perMetre{camera.WorldToScreen(place + eye.Right()).x - at.x,
                        camera.WorldToScreen(place + eye.Up()).y - at.y};
    Vec3 shift;
    std::optional<base::Rect> drawn = atPlace;
    for (int round = 0; round < 4 && drawn; ++round) {
        shift += eye.Right() * (into(*drawn, &Vec2::x, screen.x) / perMetre.x) +
                 eye.Up() * (into(*drawn, &Vec2::y, screen.y) / perMetre.y);
        drawn = SignOnScreen(place + shift);
    }
    return shift;
}

} // namespace game
