#pragma once

#include "engine/physics/LayerMask.h"
#include "game/core/Singleton.h"
#include "platform/IGadsme.h"

namespace game {

/// Sits beside a placement.
class InGameAdController : public Component {
public:
    void SetClickable(bool clickable) { Object().Get<platform::GadsmePlacement>()->clickable = clickable; }
};

/// Runs the advertising surfaces in the store, and lets one react to a tap only when the player is plainly looking at
/// it.
class InGameAdsManager : public Singleton<InGameAdsManager> {
public:
    static void Describe(TypeBuilder<InGameAdsManager>& type);

    /// Once the save is loaded.
    void Init();
    void TurnOff();
    bool IsSystemOn() const { return isSystemOn; }
    void OnCameraChange(Ref<engine::Camera> camera);

    void DebugForceInitialize() { Initialize(); }
    void DebugTurnOn();
    void DebugTurnOff() { TurnOff(); }
    void DebugLogLevelDebug();
    void DebugSetLevelDebug() { platform::Gadsme().logLevel = platform::IGadsme::LogLevel::Debug; }
    void DebugSetLevelWarning() { platform::Gadsme().logLevel = platform::IGadsme::LogLevel::Warning; }
    void DebugSetLevelError() { platform::Gadsme().logLevel = platform::IGadsme::LogLevel::Error; }

private:
    void OnUpdate() override;
    void Initialize();
    void ShowContainers(bool shown);
    bool IsAnyTouchOnInterface() const;
    bool IsInPlainView(const SceneObject& placement) const;

    float maxDistanceToClickAd = 3; ///< Metres.
    float maxAngleToClickAd = 45;   ///< Degrees.
    engine::LayerMask layerMask;    ///< Objects on these layers do not hide a placement.
    std::vector<Ref<InGameAdController>> ads;
    std::vector<Ref<SceneObject>> containers;

    std::size_t checkedAdsIndex = 0;
    bool isSystemOn = false;
    Ref<engine::Camera> currentCamera;
};

} // namespace game
