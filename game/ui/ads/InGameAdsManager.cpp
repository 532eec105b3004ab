/*
 * Switches the in-store ad surfaces on or off by what the save says about ads, and decides at a
 * press whether a surface may react. Init leads to Initialize or TurnOff; both set isSystemOn,
 * which gates OnUpdate and the handing over of the camera. A press on the interface makes the
 * active placements unclickable, while a press elsewhere tests one placement by distance, angle
 * and line of sight.
 */
#include "game/ui/ads/InGameAdsManager.h"

#include "base/types/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "game/core/Layers.h"
#include "game/core/Utils.h"
#include "game/core/save/DataSaver.h"

namespace game {

void InGameAdsManager::Describe(TypeBuilder<InGameAdsManager>& type) {
    type.Field("maxDistanceToClickAd", &InGameAdsManager::maxDistanceToClickAd)
        .Field("maxAngleToClickAd", &InGameAdsManager::maxAngleToClickAd)
        .Field("layerMask", &InGameAdsManager::layerMask)
        .Field("ads", &InGameAdsManager::ads)
        .Field("containers", &InGameAdsManager::containers);
}

void InGameAdsManager::Init() {
    const bool hasAds = DataSaver::Instance()->HasAds();
    LogInfo("[GadsmeManager] Init DataSaver.Instance.HasAds(): " + ToText(hasAds));
    hasAds ? Initialize() : TurnOff();
}

void InGameAdsManager::Initialize() {
    LogInfo("[GadsmeManager] Initialize");
    // Set before OnCameraChange, which passes the camera on only while the system is on.
    isSystemOn = true;
    OnCameraChange(engine::Camera::Main());
    platform::Gadsme().Init();
}

void InGameAdsManager::TurnOff() {
    LogInfo("[GadsmeManager] TurnOff");
    isSystemOn = false;
    ShowContainers(false);
}

void InGameAdsManager::ShowContainers(bool shown) {
    for (const Ref<SceneObject>& container : containers)
        container->SetActive(shown);
}

void InGameAdsManager::OnCameraChange(Ref<engine::Camera> camera) {
    currentCamera = camera;
    if (isSystemOn)
        platform::Gadsme().SetMainCamera(camera);
}

void InGameAdsManager::OnUpdate() {
    if (!currentCamera || !isSystemOn || ads.empty() || !engine::Input::PointerPressed())
        return;
    if (IsAnyTouchOnInterface()) {
        for (const auto& ad : ads) {
            if (ad->Object().IsActive())
                ad->SetClickable(false);
        }
        return;
    }
    // One placement for each tap keeps it to one ray.
    if (const auto& ad = ads[checkedAdsIndex]; ad->Object().IsActive())
        ad->SetClickable(IsInPlainView(ad->Object()));
    // Moves on even when the placement was inactive: with three ads the presses test 0, 1, 2, then
    // 0 again. A placement keeps its last answer until its next turn or a press on the interface.
    checkedAdsIndex = (checkedAdsIndex + 1) % ads.size();
}

// One finger over one widget outside the PassiveInterface layer is enough; widgets on that layer
// do not count as interface here.
bool InGameAdsManager::IsAnyTouchOnInterface() const {
    return std::ranges::any_of(engine::Input::Fingers(), [](const engine::Finger& finger) {
        return std::ranges::any_of(engine::Widget::AllAt(finger.position),
                                   [](const auto& hit) { return hit->Object().Layer() != layers::PassiveInterface; });
    });
}

bool InGameAdsManager::IsInPlainView(const SceneObject& placement) const {
    const SceneObject& eye = currentCamera->Object();
    const Vec3 sight = placement.Position() - eye.Position();
    if (sight.Length() >= maxDistanceToClickAd ||
        Utils::GetAngleBetweenForwards(eye.Forward(), placement.Forward()) >= maxAngleToClickAd)
        return false;
    // The ray ends at the placement's position, so objects behind it do not matter, and triggers
    // are ignored. No hit, or a hit on a layer in layerMask, leaves the placement in view.
    const auto hit = engine::Physics::Raycast({eye.Position(), sight.Normalized()}, sight.Length(),
                                              engine::LayerMask::All(), engine::Triggers::Ignore);
    return !hit || Utils::CompareLayers(hit->collider->Object().Layer(), layerMask);
}

void InGameAdsManager::DebugTurnOn() {
    if (!isSystemOn)
        Initialize();
    LogInfo("[GadsmeManager] TurnOn");
    ShowContainers(true);
}

void InGameAdsManager::DebugLogLevelDebug() {
    LogInfo("[GadsmeManager] GadsmeSDK.LogLevel: " + base::NameOf(platform::Gadsme().logLevel));
}

} // namespace game
