#include "sdk/testergui/console/ConsoleTypes.h"

#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/services/ServiceAttributes.h"
#include "sdk/testergui/config/TesterGUIConfigNode.h"
#include "sdk/testergui/console/ConsoleCaptureService.h"

namespace Halvern::TesterGUI {

void RegisterConsoleTypes() {
    using namespace Configuration;
    const ModuleTypes types("TesterGUI");
    types.Class<RgbaColor>("Halvern.TesterGUI.Configuration.RgbaColor");
    types.Class<Rgba32>("Halvern.TesterGUI.Configuration.Rgba32");
    types.Class<NormalizedRect>("Halvern.TesterGUI.Configuration.NormalizedRect");
    types.Class<GeneralConfiguration>("Halvern.TesterGUI.Configuration.GeneralConfiguration");
    types.Class<ColorFilterConfiguration>("Halvern.TesterGUI.Configuration.ColorFilterConfiguration");
    types.Class<ConsoleConfiguration>("Halvern.TesterGUI.Configuration.ConsoleConfiguration");
    types.Class<FPSCounterSettings>("Halvern.TesterGUI.Configuration.FPSCounterSettings");
    types.Class<TesterGUIConfigNode>("Halvern.TesterGUI.Configuration.TesterGUIConfigNode");
    types.Class<Output::ConsoleCaptureService, CoreService>("Halvern.TesterGUI.Output.ConsoleCaptureService",
                                                            RequiredServicesAttribute::Of<Engine::IFrameHostService>());
}

} // namespace Halvern::TesterGUI
