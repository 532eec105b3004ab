#include "app/wiring/Boot.h"

#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"
#include "game/GameTypes.h"
#include "sdk/core/CoreTypes.h"
#include "standins/StandIns.h"

namespace app {

void Wire() {
    engine::TranslateLayoutsFrom("SupermarketLocalization");
    standins::InstallStandIns();
    Halvern::RegisterCoreTypes();
    game::RegisterGameTypes();
}

void Boot() {
    Wire();
    engine::Scene::Load(MainScene);
    Halvern::AfterFirstSceneLoad();
}

} // namespace app
