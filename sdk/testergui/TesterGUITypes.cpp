/*
 * Registers the tester GUI's configuration types, services, components and panels under dotted
 * names, because C++ cannot list its own classes at run time. Those entries are what
 * TesterGUIService searches when it looks for a console and for tool panels, so the registration
 * has to run before the service starts. In RegisterTesterGUITypes each interface comes ahead of
 * the classes that implement it. The attributes beside a class say which services it needs or
 * follows, and whether a panel appears by default.
 */
#include "sdk/testergui/TesterGUITypes.h"

#include "base/types/TypeBuilder.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/services/ServiceAttributes.h"
#include "sdk/core/types/ModuleTypes.h"
#include "sdk/testergui/TesterGUIDocumentHandler.h"
#include "sdk/testergui/TesterGUIService.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"
#include "sdk/testergui/console/ConsoleFoldout.h"
#include "sdk/testergui/console/ConsoleLogReplayFoldout.h"
#include "sdk/testergui/console/OutputPanel.h"
#include "sdk/testergui/fps/FpsCounterFoldout.h"
#include "sdk/testergui/fps/FpsCounterService.h"
#include "sdk/testergui/launcher/TesterGUILauncherService.h"
#include "sdk/testergui/panels/ApplicationMetadataFoldout.h"
#include "sdk/testergui/panels/BasicAppInfoFoldout.h"
#include "sdk/testergui/panels/BasicInspectorFoldout.h"
#include "sdk/testergui/panels/CleanupFoldout.h"
#include "sdk/testergui/panels/CustomParameters.h"
#include "sdk/testergui/panels/ICustomParameter.h"
#include "sdk/testergui/panels/ModuleInfoFoldout.h"
#include "sdk/testergui/panels/TimeFoldout.h"

namespace Halvern::TesterGUI {

namespace {

// TesterGUIConfigNode is the only type here with a base, ConfigNode; it is the one that the
// service and the document handler fetch by key. The others are plain values, such as the
// displayConfiguration that the handler reads from that node.
void RegisterConfiguration(const ModuleTypes& types) {
    using namespace Configuration;
    types.Class<GeneralConfiguration>("Halvern.TesterGUI.Configuration.GeneralConfiguration");
    types.Class<DisplayConfiguration>("Halvern.TesterGUI.Configuration.DisplayConfiguration");
    types.Class<ConfigColor>("Halvern.TesterGUI.Configuration.ConfigColor");
    types.Class<ConfigColor32>("Halvern.TesterGUI.Configuration.ConfigColor32");
    types.Class<ConfigRect>("Halvern.TesterGUI.Configuration.ConfigRect");
    types.Class<ColorFilterConfiguration>("Halvern.TesterGUI.Configuration.ColorFilterConfiguration");
    types.Class<ConsoleConfiguration>("Halvern.TesterGUI.Configuration.ConsoleConfiguration");
    types.Class<FPSCounterSettings>("Halvern.TesterGUI.Configuration.FPSCounterSettings");
    types.Class<FoldoutVisibilityPreference>("Halvern.TesterGUI.Configuration.FoldoutVisibilityPreference");
    types.Class<FoldoutVisibility>("Halvern.TesterGUI.Configuration.FoldoutVisibility");
    using Launcher::ScreenCorner;
    // The names are spelled out since C++ offers no list of an enum's members. A new corner needs
    // its pair here as well, or it has no name to be read by.
    types.Enum<ScreenCorner>("Halvern.TesterGUI.Launcher.ScreenCorner", {{"TopLeft", ScreenCorner::TopLeft},
                                                                         {"BottomLeft", ScreenCorner::BottomLeft},
                                                                         {"TopRight", ScreenCorner::TopRight},
                                                                         {"BottomRight", ScreenCorner::BottomRight},
                                                                         {"None", ScreenCorner::None}});
    types.Class<Launcher::LauncherConfiguration>("Halvern.TesterGUI.Launcher.LauncherConfiguration");
    types.Class<TesterGUIConfigNode, ConfigNode>("Halvern.TesterGUI.Configuration.TesterGUIConfigNode");
}

} // namespace

// A new panel needs one line here with ITesterGUIFoldout as its base; the service then finds,
// sorts and creates it with no further change.
void RegisterTesterGUITypes() {
    const ModuleTypes types("TesterGUI");
    RegisterConfiguration(types);
    types.Interface<IFpsCounterControl, ICoreService>("Halvern.TesterGUI.IFpsCounterControl");
    // Registered under IFpsCounterControl too, the interface through which TesterGUIService
    // reaches the overlay. The tester GUI service is required by its text name, which must stay
    // equal to the name it is registered under below.
    types.Class<FpsCounter::FpsCounterService, CoreService, IFpsCounterControl>(
        "Halvern.TesterGUI.FpsCounter.FpsCounterService",
        RequiredServicesAttribute::Of<Engine::IFrameHostService>({"Halvern.TesterGUI.TesterGUIService"}));
    types.Interface<ITesterGUIFoldout>("Halvern.TesterGUI.ITesterGUIFoldout");
    types.Interface<Output::IOutputPanel>("Halvern.TesterGUI.Output.IOutputPanel");
    // The service takes the first IOutputPanel class that the type search returns, so a second one
    // registered beside it would compete for that place and not add another console.
    types.Class<Output::OutputPanel, Output::IOutputPanel>("Halvern.TesterGUI.Output.OutputPanel");
    types.Interface<ITesterGUIService, ICoreService>("Halvern.TesterGUI.ITesterGUIService");
    types.Class<TesterGUIService, ITesterGUIService>("Halvern.TesterGUI.TesterGUIService",
                                                     RequiredServicesAttribute::Of<Engine::IFrameHostService>());
    // Its list of required services is empty; the frame host and the tester GUI service are named
    // only for the order of starting, so that they come first.
    types.Class<Launcher::TesterGUILauncherService, CoreService>(
        "Halvern.TesterGUI.Launcher.TesterGUILauncherService", RequiredServicesAttribute{},
        InitializeAfterServicesAttribute::Of<Engine::IFrameHostService, ITesterGUIService>());
    // The two scene components are registered with the engine's component type as base and not
    // through the module's helper. The document handler's Describe publishes its showOnStart
    // field.
    base::RegisterType<TesterGUIDocumentHandler, engine::Component>("Halvern.TesterGUI.TesterGUIDocumentHandler");
    base::RegisterType<Launcher::OpenTesterGUIButton, engine::Component>(
        "Halvern.TesterGUI.Launcher.OpenTesterGUIButton");

    // The order of the panel lines does not decide the order in the GUI, since CreateToolInstances
    // sorts by short class name: CleanupFoldout stands below ConsoleFoldout here and is still
    // created before it.
    types.Class<Metadata::ApplicationMetadataFoldout, ITesterGUIFoldout>("Halvern.Metadata.ApplicationMetadataFoldout");
    types.Class<Output::ConsoleFoldout, ITesterGUIFoldout>("Halvern.TesterGUI.Output.ConsoleFoldout");
    // With false the panel is left out unless the configuration names it; panels without the
    // attribute are not held back this way.
    types.Class<Output::ConsoleLogReplayFoldout, ITesterGUIFoldout>("Halvern.TesterGUI.Output.ConsoleLogReplayFoldout",
                                                                    DefaultVisibilityAttribute{false});
    types.Class<FpsCounter::FpsCounterFoldout, ITesterGUIFoldout>("Halvern.TesterGUI.FpsCounter.FpsCounterFoldout");
    // This panel lives in another namespace, and its registered name follows that namespace, not
    // the module's.
    types.Class<ModuleInfo::TesterGUI::ModuleInfoFoldout, ITesterGUIFoldout>(
        "Halvern.ModuleInfo.TesterGUI.ModuleInfoFoldout");
    types.Class<BasicAppInfoFoldout, ITesterGUIFoldout>("Halvern.TesterGUI.BasicAppInfoFoldout");
    types.Class<BasicInspectorFoldout, ITesterGUIFoldout>("Halvern.TesterGUI.BasicInspectorFoldout",
                                                          DefaultVisibilityAttribute{false});
    types.Class<CleanupFoldout, ITesterGUIFoldout>("Halvern.TesterGUI.CleanupFoldout");
    // Not a panel: it has no ITesterGUIFoldout base, so the search for tool panels passes it by.
    types.Interface<ICustomParameter>("Halvern.TesterGUI.ICustomParameter");
    types.Class<CustomParameters, ITesterGUIFoldout>("Halvern.TesterGUI.CustomParameters",
                                                     DefaultVisibilityAttribute{false});
    types.Class<TimeFoldout, ITesterGUIFoldout>("Halvern.TesterGUI.TimeFoldout");
}

} // namespace Halvern::TesterGUI
