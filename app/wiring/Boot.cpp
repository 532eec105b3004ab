#include "app/wiring/Boot.h"

#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"

namespace app {

void Wire() {
    engine::TranslateLayoutsFrom("SupermarketLocalization");
}

void Boot() {
    Wire();
    engine::Scene::Load(MainScene);
}

} // namespace app
