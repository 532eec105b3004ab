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
    void SetGdprApplies(bool applies) override { record.Write(applies ? "gdpr applies" : "gdpr does not apply"); }
    void SetGdprConsent(bool consent) override { record.Write(consent ? "consent true" : "consent false"); }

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
