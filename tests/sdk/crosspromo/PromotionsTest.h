#pragma once

#include "engine/scene/Resources.h"
#include "sdk/core/Core.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/CrossPromoTypes.h"
#include "sdk/services/ServicesTypes.h"
#include "standins/StandIns.h"
#include "standins/device/DeviceRecord.h"
#include "tests/sdk/core/SdkProgram.h"

namespace Halvern::CrossPromo {

/// The whole SDK against the desktop promotion server and its shipped replies and creatives.
struct PromotionsTest : testing::Test {
    /// Starts the SDK and waits for the queues and the first creatives.
    void Start(double seconds = 3) {
        AfterFirstSceneLoad();
        program.StepSeconds(seconds);
    }
    /// Changes the shipped "CrossPromo" node before the start.
    void ConfigureCrossPromo(const base::Json& changes) {
        base::Json config = base::Json::Parse(engine::Resources::LoadBytes("Core/config.json"));
        for (const auto& [key, value] : changes.AsObject())
            config.AsObject()["CrossPromo"].Set(key, value);
        program.Ship(config.Dump());
    }
    /// What the server recorded of that kind ("impression", "click") for the unit.
    static std::vector<std::string> Recorded(std::string_view kind, std::string_view unit) {
        std::vector<std::string> found;
        for (const std::string& line : standins::DeviceRecord("crosspromo").Lines()) {
            if (line.starts_with(kind) && (line + "&").find(fmt::format("unit={}&", unit)) != std::string::npos)
                found.push_back(line);
        }
        return found;
    }
    static Ref<CrossPromoService> Service() { return Core::GetService<CrossPromoService>(); }

    test::SdkProgram program{[](auto&) {
        standins::InstallStandIns();
        RegisterServicesTypes();
        RegisterCrossPromoTypes();
    }};
};

} // namespace Halvern::CrossPromo
