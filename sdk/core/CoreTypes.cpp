/*
 * Hands the core's types, each with its name as text, to registrars that carry a module name, and
 * runs the core's other start-up steps. RegisterCoreTypes is the way in: it passes one "Core"
 * registrar through the two helpers below, then calls the registration functions of services,
 * metadata, events and localization. AfterFirstSceneLoad belongs to a later moment and relies on a
 * first use of Core to set the SDK going.
 */
#include "sdk/core/CoreTypes.h"

#include "sdk/core/Core.h"
#include "sdk/core/config/ConfigHash.h"
#include "sdk/core/config/CoreConfigNodes.h"
#include "sdk/core/events/EventCommands.h"
#include "sdk/core/frame/ThreadUtility.h"
#include "sdk/core/json/JsonParser.h"
#include "sdk/core/localization/LocalizedText.h"
#include "sdk/core/logging/BuiltInOutputs.h"
#include "sdk/core/logging/LoggerConfiguratorConfigNode.h"
#include "sdk/core/logging/LoggerConfiguratorService.h"
#include "sdk/core/metadata/ApplicationMetadataService.h"
#include "sdk/core/metadata/SystemLocaleProvider.h"
#include "sdk/core/services/PluginsRemoteConfigHandler.h"
#include "sdk/core/services/ServiceTypes.h"
#include "sdk/core/types/ModuleTypes.h"
#include "sdk/core/utility/Application.h"

namespace Halvern {
namespace {

using Former = FormerlyKnownAsAttribute;

// The strings are separate from the C++ names, so renaming a class leaves its registered name
// alone. When a string itself changes, the old one is kept as a Former entry, as PropertyTree does
// with two of them.
void RegisterConfiguration(const ModuleTypes& types) {
    types.Class<PropertyTree>("Halvern.PropertyTree", Former{"Halvern.Data.PropertyTree"},
                              Former{"Halvern.Data.Container"});
    // This name is also one of PropertyTree's former names above, so the same text appears in two
    // registrations.
    types.Interface<Data::Container>("Halvern.Data.Container");
    // The ending of the name is the .NET notation for a generic type with one type parameter.
    types.Definition<SmartProperty>("Halvern.SmartProperty`1", Former{"Halvern.Data.SmartProperty"},
                                    Former{"Halvern.SmartProperty, Core"});
    types.Interface<ISmartProperty>("Halvern.ISmartProperty", Former{"Halvern.Data.ISmartProperty"});
    types.Interface<IExternalUpdateController>("Halvern.IExternalUpdateController",
                                               Former{"Halvern.Data.IExternalUpdateController"});
    types.Interface<IExternalUpdateNotifier>("Halvern.IExternalUpdateNotifier",
                                             Former{"Halvern.Data.IExternalUpdateNotifier"});

    types.Class<ConfigHash>("Halvern.Data.Config.ConfigHash", BuildDigest{ConfigHash::HashValue});
    types.Class<ConfigNode>("Halvern.Config.ConfigNode");
    types.Class<ServicesConfig>("Halvern.ServicesConfig");
    types.Class<ServicesFacadeConfigNode>("Halvern.ServicesFacadeConfigNode");
    types.Class<DiagnosticsConfig>("Halvern.DiagnosticsConfig");

    using namespace Initialization;
    types.Interface<IRemoteConfigHandler>("Halvern.Initialization.IRemoteConfigHandler");
    types.Class<PluginsRemoteConfigHandler, IRemoteConfigHandler>("Halvern.Initialization.PluginsRemoteConfigHandler");
    types.Class<PluginsRemoteHandlerConfig>("Halvern.Initialization.PluginsRemoteHandlerConfig");
}

void RegisterLogging(const ModuleTypes& types) {
    using namespace FilteredLogger;
    using enum Severity;
    // The texts are paired with the values by hand, so a new Severity has no name here until a
    // pair is added.
    types.Enum<Severity>("Halvern.Severity",
                         {{"None", None}, {"Info", Info}, {"Warning", Warning}, {"Error", Error}, {"All", All}});
    types.Class<CategoryConfig>("Halvern.FilteredLogger.Config.CategoryConfig");
    types.Class<ConsoleOutput, ILoggerOutput>("Halvern.FilteredLogger.Output.ConsoleOutput");
    types.Class<EngineLogOutput, ILoggerOutput>("Halvern.FilteredLogger.Output.EngineLogOutput");
    types.Class<BuiltInOutputConfigLoader, ILoggerOutputConfigLoader>(
        "Halvern.FilteredLogger.Config.BuiltInOutputConfigLoader");

    using namespace FilteredLoggerConfigurator;
    // From here on the types go under the module name LoggerConfigurator, not under the Core of
    // the registrar passed in, although both groups are registered by the same call.
    const ModuleTypes configurator("LoggerConfigurator");
    configurator.Class<BuildFilterSettings>("Halvern.FilteredLoggerConfigurator.BuildFilterSettings");
    configurator.Class<CategoryGroup>("Halvern.FilteredLoggerConfigurator.CategoryGroup");
    configurator.Class<LoggerConfiguratorConfigNode>("Halvern.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode");
    configurator.Class<LoggerOutputConfig, LoggerConfiguratorConfigNode>(
        "Halvern.FilteredLoggerConfigurator.LoggerOutputConfig");
    configurator.Class<LoggerConfiguratorOutputLoader, ILoggerOutputConfigLoader>(
        "Halvern.FilteredLoggerConfigurator.LoggerConfiguratorOutputLoader");
}

} // namespace

void RegisterCoreTypes() {
    const ModuleTypes types("Core");
    RegisterConfiguration(types);
    RegisterLogging(types);
    RegisterServiceTypes();
    Metadata::RegisterMetadataTypes();
    Events::RegisterEventTypes();
    Localization::RegisterLocalizationTypes();
    Engine::Application::CacheRuntimeValues();
    Metadata::SystemLocaleProvider::Initialize();
}

void AfterFirstSceneLoad() {
    ThreadUtility::SetMainThreadId();
    // Called for its side effect, and the answer is dropped: a first use of Core loads the
    // configuration and may start the SDK. The thread id is recorded before that, so start-up code
    // that compares against it finds it set.
    Core::IsInitialized();
}

} // namespace Halvern
