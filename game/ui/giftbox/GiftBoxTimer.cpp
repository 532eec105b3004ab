#include "game/ui/giftbox/GiftBoxTimer.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/Utils.h"
#include "game/ui/giftbox/GiftBoxManager.h"

namespace game {

void GiftBoxTimer::Describe(TypeBuilder<GiftBoxTimer>& type) {
    type.Field("adIcon", &GiftBoxTimer::adIcon)
        .Field("giftIcon", &GiftBoxTimer::giftIcon)
        .Field("timer", &GiftBoxTimer::timer)
        .Field("indicator", &GiftBoxTimer::indicator)
        .Field("offsetY", &GiftBoxTimer::offsetY);
}

void GiftBoxTimer::Initialize(bool isAd) {
    adIcon->SetActive(isAd);
    giftIcon->SetActive(!isAd);
}

void GiftBoxTimer::OnUpdate() {
    timer->SetText(Utils::FormatTime(GiftBoxManager::Instance()->TimeLeftToClaim()));
    indicator->LookAt(engine::Camera::Main()->Object().Position());
    indicator->SetRotation(Quat::Euler(0, indicator->Rotation().ToEuler().y + offsetY, 0));
}

} // namespace game
