/*
 * Registers the counter's service with the frame host as a requirement, and orders it after the
 * tester GUI's service, which its OnInitialize looks up to follow visibility changes.
 */
#include "sdk/testergui/fps/FpsCounterTypes.h"

#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/services/ServiceAttributes.h"
#include "sdk/testergui/fps/FpsCounterService.h"

namespace Halvern::TesterGUI {

void RegisterFpsCounterTypes() {
    const ModuleTypes types("TesterGUI");
    types.Class<FpsCounter::FpsCounterService, CoreService>(
        "Halvern.TesterGUI.FpsCounter.FpsCounterService", RequiredServicesAttribute::Of<Engine::IFrameHostService>(),
        InitializeAfterServicesAttribute::Named({"Halvern.TesterGUI.TesterGUIService"}));
}

} // namespace Halvern::TesterGUI
