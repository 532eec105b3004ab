#include "sdk/testergui/TesterGUITypes.h"

#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/services/ServiceAttributes.h"
#include "sdk/core/types/ModuleTypes.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"
#include "sdk/testergui/console/ConsoleCaptureService.h"
#include "sdk/testergui/fps/FpsCounterService.h"

namespace Halvern::TesterGUI {

namespace {

void RegisterConfiguration(const ModuleTypes& types) {
    using namespace Configuration;
    types.Class<GeneralConfiguration>("Halvern.TesterGUI.Configuration.GeneralConfiguration");
    types.Class<ConfigColor>("Halvern.TesterGUI.Configuration.ConfigColor");
    types.Class<ConfigColor32>("Halvern.TesterGUI.Configuration.ConfigColor32");
    types.Class<ConfigRect>("Halvern.TesterGUI.Configuration.ConfigRect");
    types.Class<ColorFilterConfiguration>("Halvern.TesterGUI.Configuration.ColorFilterConfiguration");
    types.Class<ConsoleConfiguration>("Halvern.TesterGUI.Configuration.ConsoleConfiguration");
    types.Class<FPSCounterSettings>("Halvern.TesterGUI.Configuration.FPSCounterSettings");
    types.Class<TesterGUIConfigNode, ConfigNode>("Halvern.TesterGUI.Configuration.TesterGUIConfigNode");
}

} // namespace

void RegisterTesterGUITypes() {
    const ModuleTypes types("TesterGUI");
    RegisterConfiguration(types);
    const auto frameHost = RequiredServicesAttribute::Of<Engine::IFrameHostService>();
    types.Class<Output::ConsoleCaptureService, CoreService>("Halvern.TesterGUI.Output.ConsoleCaptureService",
                                                            frameHost);
    types.Class<FpsCounter::FpsCounterService, CoreService>(
        "Halvern.TesterGUI.FpsCounter.FpsCounterService", frameHost,
        InitializeAfterServicesAttribute::Named({"Halvern.TesterGUI.TesterGUIService"}));
}

} // namespace Halvern::TesterGUI
