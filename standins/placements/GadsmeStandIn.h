#pragma once

#include "engine/input/Input.h"
#include "platform/IGadsme.h"
#include "standins/device/DeviceRecord.h"

namespace standins {

/// Fills the placements with test posters and records, in "gadsme", the taps that would open an ad.
class GadsmeStandIn : public base::Tracked, public platform::IGadsme {
public:
    void Init() override;
    void SetMainCamera(base::Ref<engine::Camera> value) override { camera = value; }

private:
    base::Routine FillPlacements();
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    DeviceRecord record{"gadsme"};
    base::Ref<engine::Camera> camera;
    std::vector<base::Ref<platform::GadsmePlacement>> filled;
    base::Vec2 pressedAt;
    bool started = false;
};

} // namespace standins
